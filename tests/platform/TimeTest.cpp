/*
 * Steps a headless host by frames of chosen length and checks its timers, tweens and activation
 * events. Callbacks and listeners write into one shared list, so a test reads both the order of
 * what happened and the silence of what must not. Timers and tweens are moved on by running the
 * host, so each expected value follows from the sum of the frames before it.
 */
#include "Scene.h"
#include "platform/time/DisplayTweens.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Time : public Scene {
protected:
    std::function<void()> say(const char* word) {
        // Keeps the pointer and not the text, so the word must outlive the callback, as a literal
        // does.
        return [this, word] { heard.emplace_back(word); };
    }

    Scheduler& scheduler = host.runtime().scheduler();
    Tweener& tweener = host.runtime().tweener();
    std::shared_ptr<DisplayObject> box = std::make_shared<Sprite>();
};

TEST_F(Time, TimersFireInOrderAndNeverAfterTheyAreDropped) {
    const Timer late = scheduler.after(90, say("late"));
    Timer dropped = scheduler.after(60, say("dropped"));
    const Timer first = scheduler.after(0, [&] { dropped.stop(); });
    const Timer beat = scheduler.every(70, say("beat"));
    EXPECT_TRUE(dropped.isRunning());
    // One step of 100 covers four due times, taken in order: 0 stops the timer set for 60, then
    // come 70 and 90. Eleven steps of 10 end at 210, which adds beats at 140 and 210.
    host.run(1, 100);
    host.run(11, 10);
    EXPECT_THAT(heard, ElementsAre("beat", "late", "beat", "beat"));
    EXPECT_FALSE(late.isRunning());
}

TEST_F(Time, ATweenWaitsGoesThereAndBackThenCompletes) {
    tweener.to(
        *box, {{tween::X, 100}},
        {.seconds = 1, .delay = 0.5, .ease = easing::linear, .repeat = 1, .yoyo = true, .onComplete = say("done")});
    std::vector<double> places;
    for (int i = 0; i < 6; ++i) {
        host.run(1, 500);
        places.push_back(box->x());
    }
    EXPECT_THAT(places, ElementsAre(0, 50, 100, 50, 0, 0));
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(Time, AnElasticTweenOvershootsAndLandsExactly) {
    tweener.to(*box, {{tween::Y, 288.1}}, {.seconds = 0.75, .ease = easing::elasticOut});
    double furthest = 0;
    for (int i = 0; i < 50; ++i) {
        host.run();
        furthest = std::max(furthest, box->y());
    }
    EXPECT_GT(furthest, 320);
    EXPECT_EQ(box->y(), 288.1);
}

TEST_F(Time, AKilledReplacedOrOrphanedTweenNeverCallsBack) {
    tweener.to(*box, {{tween::X, 100}}, {.seconds = 1, .onComplete = say("replaced")});
    tweener.to(*box, {{tween::Y, 30}}, {.seconds = 1, .onComplete = say("other property")});
    tweener.to(*box, {{tween::X, -10}}, {.seconds = 1});
    Clip& parent = show("<g data-name='killed'/>");
    // The temporary pointer is the sprite's sole owner here, so the target is gone before the
    // first frame.
    tweener.to(*std::make_shared<Sprite>(), {{tween::X, 5}}, {.seconds = 1, .onComplete = say("orphaned")});
    tweener.to(parent.child("killed"), {}, {.seconds = 1, .onComplete = say("killed")});
    tweener.killTweensBelow(parent);

    host.run(2, 600);
    EXPECT_THAT(heard, ElementsAre("other property"));
    EXPECT_EQ(box->x(), -10);
}

TEST_F(Time, ActivationAndDeactivationAlternate) {
    note(host.stage(), Event::ACTIVATE, "on");
    note(host.stage(), Event::DEACTIVATE, "off");
    // The stage starts out active, so the first true and each repeated value stay silent.
    for (const bool active : {true, false, false, true, true}) host.runtime().setActive(active);
    EXPECT_THAT(heard, ElementsAre("off", "on"));
}

}  // namespace
}  // namespace platform
