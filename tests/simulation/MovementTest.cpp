/*
 * Checks how a Transform flags its changes and wraps its rotation, and how MovementSystem moves an
 * entity by its Velocity. The Transform tests need no world; the movement test builds a small one
 * with a single system and a single entity.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ruxa/World.h"
#include "simulation/components/Transform.h"
#include "simulation/components/Velocity.h"
#include "simulation/systems/MovementSystem.h"

namespace velmora {
namespace {

// Packs the three flags into one tuple, so that one comparison also catches a flag that was set by
// mistake.
auto dirt(const Transform& transform) {
    return std::tuple(transform.dirtyPosition, transform.dirtyRotation, transform.dirtyVisible);
}

TEST(Transform, IsDirtyOnlyWhereSomethingChanged) {
    EXPECT_EQ(dirt(Transform()), std::tuple(false, false, false));
    // Only the visibility differs from a default Transform, hence only its flag is set.
    EXPECT_EQ(dirt(Transform(0, 0, 0, false)), std::tuple(false, false, true));

    Transform transform(0, 5);
    transform.setLocation(0, 5);
    // setLocation flags the position even when it gets the values already held. setY, below, does
    // not flag an equal value, while addRotation flags the rotation even for 0.
    EXPECT_EQ(dirt(transform), std::tuple(true, false, false));
    transform.dirtyPosition = false;
    transform.setY(5);
    transform.addRotation(0);
    EXPECT_EQ(dirt(transform), std::tuple(false, true, false));
}

TEST(Transform, RotationWrapsWithTheSignOfTheSum) {
    Transform transform(0, 0, 350);
    transform.addRotation(30);
    // 350 + 30 = 380 wraps to 20.
    EXPECT_EQ(transform.rotation(), 20);
    transform.addRotation(-40);
    // 20 - 40 stays -20 and does not become 340: the remainder keeps the sign of the sum.
    EXPECT_EQ(transform.rotation(), -20);
}

TEST(Movement, FollowsTheAngleForTheFramesTime) {
    ruxa::World world;
    auto& movement = world.getSystemManager().emplaceSystem<MovementSystem>();
    ruxa::Entity& entity = world.createEntity();
    const auto transform = entity.emplaceComponent<Transform>(3, 4);
    entity.emplaceComponent<Velocity>(0.1, 90);
    // The loop start comes before the delta, and both before the system runs, as in
    // ScreenlessGame::frames.
    world.loopStart();
    world.setDelta(100);
    movement.process();
    EXPECT_NEAR(transform->x(), 3, 1e-9);
    // A speed of 0.1 per millisecond over 100 ms covers 10 units. At 90 degrees they all go to y,
    // from 4 to 14. The tolerance absorbs the rounding of the trigonometry.
    EXPECT_NEAR(transform->y(), 14, 1e-9);
}

}  // namespace
}  // namespace velmora
