/*
 * Checks how an entity holds its components, how ids and entity objects are recycled, and which
 * requests survive a removal. Most tests change an entity, call loopStart() to let the world apply
 * the pending refreshes and deletions, and then compare what the entity, its handles and the
 * watching probes report. Removed entities are reused by createEntity(), so several tests keep a
 * reference to the old owner and check that nothing asked through it shows up on the new one.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "ruxa/ComponentMapper.h"
#include "ruxa/Probes.h"

namespace ruxa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each number makes a distinct class, which gives a test as many component types as it needs.
template <int>
struct Numbered final : Component {};

TEST(ComponentTypes, ThirtyOneClassesGetDenseIdsAndTheNextIsRefused) {
    // Expands 0 to 30 into 31 type indexes, in order, so the position in the vector is also the id
    // expected from the registry.
    const auto classes = []<int... N>(std::integer_sequence<int, N...>) {
        return std::vector<std::type_index>{typeid(Numbered<N>)...};
    }
    (std::make_integer_sequence<int, 31>());

    // A registry of its own, because filling the shared one would leave no ids for the component
    // classes of the other tests.
    ComponentTypeManager registry;
    int id = 0;
    for (const auto& each : classes) {
        EXPECT_EQ(registry.getId(each), id);
        // The increment sits in this line, so the id has to be compared before it. Class 4, for
        // example, has id 4 and bit 1 << 4 = 16.
        EXPECT_EQ(registry.getBit(each), 1 << id++);
    }
    // Speed is the 32nd class. Its refusal must leave the count and the ids already given as they
    // were.
    EXPECT_THAT([&] { registry.getTypeFor(typeid(Speed)); },
                testing::ThrowsMessage<std::length_error>(testing::StrEq("We can just create 31 CompTypes!!!!!")));
    EXPECT_EQ(registry.count(), 31);
    EXPECT_EQ(registry.getId(classes[4]), 4);
}

TEST(Entity, AComponentIsOfItsExactClassEvenThroughABasePointer) {
    World world;
    Entity& entity = world.createEntity();
    // The pointer says Position but the object is a Waypoint, and it is filed by the class of the
    // object.
    const std::shared_ptr<Position> waypoint = std::make_shared<Waypoint>();
    entity.addComponent(waypoint);
    EXPECT_EQ(entity.getComponent<Waypoint>(), waypoint.get());
    EXPECT_EQ(entity.getComponent<Position>(), nullptr);
}

TEST(Entity, TheFirstOfSeveralComponentsAnswersAndOnlyTheFirstAndLastRefresh) {
    World world;
    const ComponentMapper<Position> mapper(world);
    Entity& entity = world.createEntity();
    const auto first = entity.emplaceComponent<Position>();
    EXPECT_TRUE(entity.dirty());
    world.loopStart();

    const auto second = entity.emplaceComponent<Position>();
    // Adding an instance that is already there neither duplicates it nor changes the order.
    entity.addComponent(first);
    EXPECT_THAT(entity.getComponents<Position>(), ElementsAre(first, second));
    EXPECT_THAT(mapper.getComponents(entity.id()), ElementsAre(first.get(), second.get()));

    // Same class, different object: removal goes by identity, so both real components stay.
    const Position stranger;
    entity.removeComponent(&stranger);
    // Asking to remove a class that no entity has used must not register it, since each
    // registration uses up one of the 31 ids.
    const int typesUsed = ComponentTypeManager::shared().count();
    const Numbered<99> neverUsed;
    entity.removeComponent(&neverUsed);
    EXPECT_EQ(ComponentTypeManager::shared().count(), typesUsed);
    entity.removeComponent(nullptr);
    // The second Position moves up as the answer. The type bit stays set, so no system's
    // membership can change and the entity is not dirty.
    entity.removeComponent(first.get());
    EXPECT_EQ(mapper.getComponent(entity.id()), second.get());
    EXPECT_EQ(entity.typeBits(), typeOf<Position>().bit);
    EXPECT_FALSE(entity.dirty());

    entity.removeComponent(second.get());
    EXPECT_EQ(entity.typeBits(), 0);
    EXPECT_TRUE(entity.dirty());
}

TEST(Entity, RemovingComponentsHandsThemBack) {
    World world;
    Entity& entity = spawn<Position, Position, Speed, Waypoint>(world);
    EXPECT_EQ(entity.removeComponents<Position>().size(), 2U);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(entity.typeBits(), (aspect<Speed, Waypoint>().typeFlags));
    EXPECT_EQ(entity.removeComponents().size(), 2U);
    EXPECT_EQ(entity.typeBits(), 0);
    EXPECT_EQ(entity.getComponent<Speed>(), nullptr);
}

TEST(Entity, IdsAreReusedLastRemovedFirstAndComeBackBlank) {
    World world;
    const Probe& everything = watch<>(world);
    // The flags are set so that a reused entity can be seen to have lost them.
    for (int i = 0; i < 8; ++i) spawn<Position>(world).setFlags(1);
    world.getEntity(5)->deleteMe();
    world.getEntity(7)->deleteMe();
    world.loopStart();

    const Entity& reused = world.createEntity();
    // Ids come back as from a stack: 7 was removed last and is handed out first, then 5. With none
    // left to reuse, the next is the new id 8.
    EXPECT_EQ(reused.id(), 7);
    EXPECT_EQ(world.createEntity().id(), 5);
    EXPECT_EQ(world.createEntity().id(), 8);
    EXPECT_EQ(reused.flags(), 0);
    EXPECT_EQ(reused.getComponent<Position>(), nullptr);
    world.loopStart();
    // A bare new entity has requested no refresh, so even a probe that requires no component has
    // not taken it in.
    EXPECT_FALSE(reused.isMemberOf(everything.getId()));
    // 8 + 3 entities were created and 2 removed, which leaves 9, holding the ids 0 to 8.
    EXPECT_EQ(world.getEntityManager().toString(), "count: 9, totalCreated: 11, totalRemoved: 2, nextAvailableId: 9");
}

TEST(EntityHandle, DoesNotFollowTheIdToItsNextOwnerNorOutliveTheWorld) {
    EntityHandle survivor;
    {
        World world;
        Entity& entity = world.createEntity();
        const EntityHandle handle = entity.handle();
        entity.deleteMe();
        // The deletion is pending until loopStart(), so the handle still resolves here.
        EXPECT_EQ(handle.get(), &entity);
        world.loopStart();
        survivor = world.createEntity().handle();
        // The new entity has the address of the old one, so neither address nor id is enough for a
        // handle to tell the owners apart.
        EXPECT_EQ(survivor.get(), &entity);
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(survivor.get(), nullptr);
}

TEST(Entity, WhatIsAskedOfARemovedEntityNeverReachesTheNextOwner) {
    World world;
    const Probe& everything = watch<>(world);
    Entity& gone = spawn<Position>(world);
    gone.deleteMe();
    world.loopStart();

    // The reference still points to an object that waits for reuse, so any request kept here would
    // strike the next owner.
    gone.deleteMe();
    gone.refresh();
    gone.emplaceComponent<Speed>();
    gone.setName("ghost");
    gone.setGroup("ghosts");
    const Entity& next = world.createEntity();
    world.loopStart();

    EXPECT_TRUE(next.isActive());
    EXPECT_EQ(next.getComponent<Speed>(), nullptr);
    EXPECT_EQ(world.getEntityByName("ghost"), nullptr);
    EXPECT_FALSE(world.getGroupManager().isGrouped(next));
    EXPECT_THAT(everything.memberIds(), IsEmpty());
    // Had the second deleteMe() released the id again, two calls of createEntity() would return
    // the same entity.
    EXPECT_NE(&world.createEntity(), &next);
}

TEST(Entity, RequestsPendingAtRemovalAreDropped) {
    World world;
    Probe& positions = watch<Position>(world);
    const Probe& everything = watch<>(world);
    // The added Speed asks for a refresh just before the entity goes, and the removed hook asks
    // for a second deletion during the removal.
    positions.onAdded = [](Entity& entity) {
        entity.emplaceComponent<Speed>();
        entity.deleteMe();
    };
    positions.onRemoved = [](Entity& entity) { entity.deleteMe(); };
    spawn<Position>(world);
    world.loopStart();

    Entity& next = world.createEntity();
    world.loopStart();
    EXPECT_TRUE(next.isActive());
    EXPECT_THAT(everything.memberIds(), IsEmpty());

    // The explicit refresh brings the entity into the probe, which shows that it was absent for
    // want of a request and not because it did not match.
    next.refresh();
    world.loopStart();
    EXPECT_THAT(everything.memberIds(), ElementsAre(0));
}

}  // namespace
}  // namespace ruxa::test
