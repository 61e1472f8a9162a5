/*
 * Checks the glow that Tweening animates on a sprite, moving time by hand so that each reading
 * falls at a known point of the pulse.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/time/Tweener.h"
#include "util/Tweening.h"

namespace velmora {
namespace {

constexpr platform::GlowFilter FULL_GLOW{.color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4};

struct TweeningTest : testing::Test {
    // value throws if the sprite has no glow at that moment.
    double glowAfter(double ms) {
        tweener.advance(ms);
        return box->filters().glow.value().alpha;
    }

    platform::Tweener tweener;
    Tweening tweening{tweener};
    std::shared_ptr<platform::Sprite> box = std::make_shared<platform::Sprite>();
};

TEST_F(TweeningTest, PulsesUntilKilledAndThenStaysAsItIs) {
    tweening.tweenTo(*box);
    EXPECT_NEAR(glowAfter(200), 1, 1e-6);
    EXPECT_NEAR(glowAfter(200), 0, 1e-6);
    // One pulse lasts 400 ms, so 400 + 40,100 = 40,500 ms is 101 pulses and 100 ms, halfway up the
    // next rise.
    const double halfway = glowAfter(40'100);
    EXPECT_GT(halfway, 0.4);

    tweening.killTweensOf(*box);
    EXPECT_EQ(glowAfter(100), halfway);
}

TEST_F(TweeningTest, GlowsOnceInWhiteUntilExtinguished) {
    box->setFilters({.glow = platform::GlowFilter{.color = 0xFF0000}});
    tweening.tweenTo(*box, false);
    tweener.advance(400);
    EXPECT_EQ(box->filters().glow, FULL_GLOW);

    tweening.tweenTo(*box);
    tweening.extinguish(*box);
    // If the pulse survived extinguish, this step would bring the glow back.
    tweener.advance(100);
    EXPECT_TRUE(box->filters().isEmpty());
}

}  // namespace
}  // namespace velmora
