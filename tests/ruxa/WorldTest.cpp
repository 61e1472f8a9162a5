/*
 * Checks when changes to entities reach the systems, hooks, names, tags, groups and managers of a
 * world. Changes made between frames wait for loopStart(), while those made inside a hook depend
 * on how far the running pass has come. The tests therefore pin down both the state before a
 * loopStart() and the state after it.
 */
#include <gmock/gmock.h>

#include "ruxa/Probes.h"

namespace ruxa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(World, MembershipFollowsTheAspectFromTheNextLoopStartAndKeepsItsOrder) {
    World world;
    const Probe& moving = watch<Position, Speed>(world);
    for (int i = 0; i < 4; ++i) spawn<Position, Speed>(world);
    spawn<Position>(world);
    EXPECT_THAT(moving.memberIds(), IsEmpty());
    world.loopStart();

    world.getEntity(0)->removeComponents<Speed>();
    world.getEntity(2)->deleteMe();
    // Neither the lost component nor the deletion shows until the next loopStart().
    EXPECT_THAT(moving.memberIds(), ElementsAre(0, 1, 2, 3));
    world.loopStart();
    world.getEntity(0)->emplaceComponent<Speed>();
    world.getEntity(1)->deleteMe();
    world.loopStart();
    // The members were 1 and 3 when 0 got its Speed back. It joins at the end, and 1 leaves
    // without disturbing the order of the others.
    EXPECT_THAT(moving.memberIds(), ElementsAre(3, 0));

    world.getEntity(3)->deleteMe();
    world.loopStart();
    EXPECT_THAT(moving.memberIds(), ElementsAre(0));
}

// The systems are asked in the order of their registration. The hook runs between the two Speed
// probes: the later one has yet to look at the entity, the earlier one has already passed it over
// and needs another refresh.
TEST(World, AComponentAddedByAHookReachesLaterSystemsAtOnceAndEarlierOnesAFrameLater) {
    World world;
    const Probe& earlier = watch<Speed>(world);
    watch<Position>(world).onAdded = [](Entity& entity) { entity.emplaceComponent<Speed>(); };
    const Probe& later = watch<Speed>(world);
    spawn<Position>(world);

    world.loopStart();
    EXPECT_THAT(later.memberIds(), ElementsAre(0));
    EXPECT_THAT(earlier.memberIds(), IsEmpty());
    world.loopStart();
    EXPECT_THAT(earlier.memberIds(), ElementsAre(0));
}

TEST(World, ADeletionFromAnAddedHookIsImmediateAndOneFromARemovedHookWaits) {
    World world;
    Probe& probe = watch<Position>(world);
    Entity& bystander = spawn<Speed>(world);
    const Entity& refused = spawn<Position>(world);
    probe.onAdded = [](Entity& entity) { entity.deleteMe(); };
    // Runs within the first loopStart(), as the added hook has its entity deleted there and then.
    // The bystander's deletion is requested too late for that pass and is carried out by the
    // second.
    probe.onRemoved = [&](Entity&) { bystander.deleteMe(); };

    world.loopStart();
    EXPECT_FALSE(refused.isActive());
    EXPECT_TRUE(bystander.isActive());
    world.loopStart();
    EXPECT_FALSE(bystander.isActive());
}

TEST(World, ARemovedHookStillSeesTheComponentsAndTheNameButNotTheGroup) {
    World world;
    int calls = 0;
    watch<Position>(world).onRemoved = [&](Entity& entity) {
        // Counted because the expectations in this hook would pass unnoticed if it did not run.
        ++calls;
        EXPECT_NE(entity.getComponent<Position>(), nullptr);
        EXPECT_EQ(world.getEntityByName("hero"), &entity);
        // Half of the removal is done by now: the id, the flags, the type bits and the group are
        // gone, while the component and the name can still be reached.
        EXPECT_EQ(world.getEntity(entity.id()), nullptr);
        // The bitwise or is 0 just when both values are 0.
        EXPECT_EQ(entity.flags() | entity.typeBits(), 0);
        EXPECT_THAT(world.getGroupManager().getEntities("team"), IsEmpty());
    };
    Entity& hero = spawn<Position>(world);
    hero.setName("hero");
    hero.setGroup("team");
    hero.setFlags(1);
    hero.deleteMe();
    // The mask matches the hero's flags, so it is asked to go twice but must be removed and
    // reported once.
    world.deleteEntities(1);
    world.loopStart();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.getEntityManager().totalRemoved(), 1);
}

TEST(World, DeletingByMaskNeedsEveryBitOfIt) {
    World world;
    const Probe& probe = watch<Position>(world);
    for (const int flags : {0, 1, 2, 3, 7}) spawn<Position>(world).setFlags(flags);
    // The mask 3 needs bits 1 and 2 together, which flags 3 and 7 have. Their entities are 3 and
    // 4, so 0, 1 and 2 stay.
    world.deleteEntities(3);
    world.loopStart();
    EXPECT_THAT(probe.memberIds(), ElementsAre(0, 1, 2));
    // A mask of 0 asks for no bit and so matches every entity.
    world.deleteEntities(0);
    world.loopStart();
    EXPECT_EQ(world.getEntityManager().count(), 0);
}

TEST(World, AUserManagerIsFoundByItsExactClassAsSoonAsItHasTheWorld) {
    struct Teams : IManager {
        // The manager looks itself up during the call, so the world must have registered it before
        // handing itself over.
        void setWorld(World& world) override { found = world.getManager<Teams>(); }
        const Teams* found = nullptr;
    };
    struct Leagues : Teams {};

    World world;
    const auto leagues = std::make_shared<Leagues>();
    world.setManager(leagues);
    EXPECT_EQ(world.getManager<Leagues>(), leagues.get());
    // Leagues derives from Teams but is not found as one.
    EXPECT_EQ(world.getManager<Teams>(), nullptr);

    // The second manager of the class must find itself, not the one it replaces.
    for (const auto& teams : {std::make_shared<Teams>(), std::make_shared<Teams>()}) {
        world.setManager(teams);
        EXPECT_EQ(teams->found, teams.get());
    }
}

TEST(Naming, TheFirstHolderKeepsANameUntilItGoes) {
    World world;
    Entity& first = world.createEntity();
    Entity& second = world.createEntity();
    first.setName("GAME");
    second.setName("GAME");
    second.setName("");
    EXPECT_EQ(world.getEntityByName("GAME"), &first);
    EXPECT_EQ(world.getEntityByName(""), nullptr);

    first.deleteMe();
    world.loopStart();
    // The earlier attempt was dropped, not queued, so the name has to be asked for again once its
    // holder is gone.
    second.setName("GAME");
    EXPECT_EQ(world.getEntityByName("GAME"), &second);

    // A new name is added to the old one, and the entity answers to both until it is deleted.
    second.setName("PLAYER");
    EXPECT_EQ(world.getEntityByName("GAME"), &second);
    second.deleteMe();
    world.loopStart();
    for (const char* name : {"GAME", "PLAYER"}) EXPECT_EQ(world.getEntityByName(name), nullptr);
}

TEST(Naming, TagsAreSharedAndGoWithTheirEntity) {
    World world;
    NamingManager& naming = world.getNamingManager();
    Entity& first = world.createEntity();
    Entity& second = world.createEntity();
    // The first entity gets the tag twice but is listed once.
    for (Entity* entity : {&first, &second, &first}) entity->setTag("red");
    EXPECT_THAT(naming.getEntitiesByTag("red"), ElementsAre(&first, &second));

    first.deleteMe();
    world.loopStart();
    EXPECT_EQ(naming.getEntityByTag("red"), &second);
    naming.unregisterTag("red", second);
    EXPECT_EQ(naming.getEntityByTag("red"), nullptr);
    // Taking the tag from its last entity leaves the tag itself known. It takes the call without
    // an entity to forget it.
    EXPECT_TRUE(naming.isRegistered("red"));
    naming.unregisterTag("red");
    EXPECT_FALSE(naming.isRegistered("red"));
}

TEST(Groups, AnEntityIsInOneGroupAtATime) {
    World world;
    Entity& entity = world.createEntity();
    entity.setGroup("a");
    entity.setGroup("b");
    EXPECT_THAT(world.getGroupManager().getEntities("a"), IsEmpty());
    EXPECT_THAT(world.getGroupManager().getEntities("b"), ElementsAre(&entity));
    EXPECT_EQ(world.getGroupManager().getGroupOf(entity), "b");
}

}  // namespace
}  // namespace ruxa::test
