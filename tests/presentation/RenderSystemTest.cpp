/*
 * Checks how RenderSystem carries an entity's transform over to its display object and keeps that
 * object in its layer. The fixture builds one entity and runs a first frame, so each test starts
 * with the object already placed; the test then changes one thing and runs another frame.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "presentation/RenderSystem.h"
#include "ruxa/World.h"
#include "simulation/components/Asset.h"
#include "simulation/components/Layer.h"
#include "simulation/components/Transform.h"

namespace velmora {
namespace {

using platform::Sprite;

class RenderSystemTest : public testing::Test {
protected:
    RenderSystemTest() {
        entity.emplaceComponent<Asset>("thing")->displayObject = object;
        entity.emplaceComponent<Layer>(layer);
        frame();
    }

    void frame() {
        world.loopStart();
        system.process();
    }

    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> object = std::make_shared<Sprite>();
    // Has to be declared before the system and the entity: members are built in this order, and
    // both are references into the world.
    ruxa::World world;
    RenderSystem& system = world.getSystemManager().emplaceSystem<RenderSystem>();
    ruxa::Entity& entity = world.createEntity();
    std::shared_ptr<Transform> transform = entity.emplaceComponent<Transform>(10, 20);
};

TEST_F(RenderSystemTest, CopiesOnlyWhatHasChangedInTheTransform) {
    EXPECT_EQ(object->parent(), layer.get());
    EXPECT_EQ(object->y(), 20);

    // Set behind the transform's back, which still says 20. If all values were copied each frame,
    // the 99 would be lost.
    object->setY(99);
    transform->setRotation(45);
    transform->setVisible(false);
    frame();
    EXPECT_EQ(object->y(), 99);
    EXPECT_EQ(object->rotation(), 45);
    EXPECT_FALSE(object->visible());
}

TEST_F(RenderSystemTest, AnEntityThatLosesItsLayerLeavesIt) {
    entity.removeComponents<Layer>();
    frame();
    EXPECT_EQ(object->parent(), nullptr);
}

TEST_F(RenderSystemTest, AnObjectMovedElsewhereStaysThere) {
    const auto elsewhere = std::make_shared<Sprite>();
    // Adding the object here takes it out of the layer, so deleting the entity must not remove it
    // from its new parent.
    elsewhere->addChild(object);
    entity.deleteMe();
    frame();
    EXPECT_EQ(object->parent(), elsewhere.get());
}

}  // namespace
}  // namespace velmora
