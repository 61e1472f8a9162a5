/*
 * Sends a custom event through a parent and its child and reads from heard who was called, and in
 * what order. The event passes the capture listeners of the ancestors, then the listeners of the
 * target, then, if it bubbles, the ancestors again. Stopping it, dropping a listener and tearing
 * down the tree are each tried against that path.
 */
#include "Scene.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Events = Scene;

constexpr EventType PING = "ping";

TEST_F(Events, GoDownToTheTargetAndUpAgainByPriority) {
    Clip& outer = show("<g data-name='inner'/>");
    DisplayObject& inner = outer.child("inner");
    note(outer, PING, "bubble");
    note(inner, PING, "target");
    note(inner, PING, "urgent", {.priority = 1});
    // A capture listener on the target itself is not called, as the capture phase covers only the
    // ancestors.
    note(inner, PING, "never", {.capture = true});
    note(outer, PING, "capture", {.capture = true});

    inner.dispatchEvent(Event(PING, true));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("capture", "urgent", "target", "bubble"));
    inner.dispatchEvent(Event(PING));
    EXPECT_THAT(heard, ElementsAre("capture", "urgent", "target"));
}

TEST_F(Events, CanBeStoppedAfterAnObjectOrAtOnce) {
    Clip& outer = show("<g data-name='inner'/>");
    DisplayObject& inner = outer.child("inner");
    bool atOnce = false;
    const Listener stopper([&](Event& event) { atOnce ? event.stopImmediatePropagation() : event.stopPropagation(); });
    inner.addEventListener(PING, stopper);
    note(inner, PING, "same object");
    note(outer, PING, "parent");

    inner.dispatchEvent(Event(PING, true));
    atOnce = true;
    inner.dispatchEvent(Event(PING, true));
    EXPECT_THAT(heard, ElementsAre("same object"));
}

TEST_F(Events, AListenerCountsOnceAndDiesWithItsOwner) {
    EventDispatcher source;
    // The call to note has already added this listener; adding it again must not make it run
    // twice.
    source.addEventListener(PING, note(source, PING, "once"));
    {
        const Listener weak([&] { heard.emplace_back("gone"); });
        const Listener kept([&] { heard.emplace_back("kept"); });
        // Both Listener objects end with the block, and only the registration that is not weak
        // keeps its function alive.
        source.addEventListener(PING, weak);
        source.addEventListener(PING, kept, {.weak = false});
    }
    source.dispatchEvent(Event(PING));
    EXPECT_THAT(heard, ElementsAre("once", "kept"));
}

TEST_F(Events, DispatchRunsOverASnapshotAndSurvivesTheTreeBeingTornDown) {
    Clip& outer = show("<g data-name='inner'/>");
    DisplayObject& inner = outer.child("inner");
    const Listener& removed = note(inner, PING, "removed meanwhile");
    note(outer, PING, "former parent");
    // Priority 1 makes this run first, so the listeners to call and the path to the parent must be
    // fixed before it changes them.
    const Listener wrecker([&] {
        inner.removeEventListener(PING, removed);
        note(inner, PING, "added meanwhile");
        host.stage().removeAllChildren();
    });
    inner.addEventListener(PING, wrecker, {.priority = 1});

    inner.dispatchEvent(Event(PING, true));
    EXPECT_THAT(heard, ElementsAre("removed meanwhile", "former parent"));
}

}  // namespace
}  // namespace platform
