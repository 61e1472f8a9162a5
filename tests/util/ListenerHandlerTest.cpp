/*
 * Checks how a handler adds, replaces and removes listeners on a dispatcher it does not own. fire
 * sends CHANGE, then COMPLETE, and returns the letters of the listeners that heard them, so one
 * string shows which are still registered.
 */
#include <gtest/gtest.h>

#include "util/ListenerHandler.h"

namespace velmora {
namespace {

using platform::Event;

struct ListenerHandlerTest : testing::Test {
    platform::Listener note(char letter) {
        return platform::Listener([this, letter] { heard += letter; });
    }

    std::string fire() {
        heard.clear();
        source->dispatchEvent(Event(Event::CHANGE));
        source->dispatchEvent(Event(Event::COMPLETE));
        return heard;
    }

    std::shared_ptr<platform::EventDispatcher> source = std::make_shared<platform::EventDispatcher>();
    ListenerHandler handler{source};
    std::string heard;
};

TEST_F(ListenerHandlerTest, KeepsOneListenerPerTypeAndPhaseUntilUnlisten) {
    handler.listen(Event::CHANGE, note('a'), {.weak = false});
    handler.listen(Event::CHANGE, note('b'), {.weak = false});
    // Capture has a slot of its own, so x does not displace b; it stays silent because the events
    // are dispatched at the source itself.
    handler.listen(Event::CHANGE, note('x'), {.capture = true, .weak = false});
    handler.listen(Event::COMPLETE, note('c'));
    EXPECT_EQ(fire(), "bc");

    handler.unlisten();
    // The second call must find nothing left to remove.
    handler.unlisten();
    EXPECT_FALSE(source->hasEventListener(Event::CHANGE));
    EXPECT_EQ(fire(), "");
}

TEST_F(ListenerHandlerTest, ReplacingAHandlerRemovesItsListeners) {
    handler.listen(Event::CHANGE, note('a'), {.weak = false});
    handler = ListenerHandler(source);
    EXPECT_EQ(fire(), "");
}

TEST_F(ListenerHandlerTest, OutlivesItsSource) {
    handler.listen(Event::CHANGE, note('a'));
    // Destroys the dispatcher, since the handler does not keep it alive; the calls that follow
    // must cope with its absence.
    source.reset();
    handler.listen(Event::CHANGE, note('b'));
    handler.unlisten();
    EXPECT_EQ(handler.getDispatcher(), nullptr);
}

}  // namespace
}  // namespace velmora
