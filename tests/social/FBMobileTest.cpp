#include <gmock/gmock.h>

#include "backends/headless/host/Host.h"
#include "social/FBCustomEvent.h"
#include "social/FBMobileSingleton.h"
#include "social/LoadAnim.h"
#include "support/SocialStandIns.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr platform::Point CANCEL_BUTTON{300, 345};

struct FBMobileTest : testing::Test {
    FBMobileTest() {
        for (const auto type :
             {FBCustomEvent::EVENT_SECTION_START, FBCustomEvent::EVENT_LOGIN, FBCustomEvent::EVENT_ERROR_LOGIN,
              FBCustomEvent::EVENT_POST_SUCCESS, FBCustomEvent::EVENT_POST_ERROR, FBCustomEvent::EVENT_LOGOUT,
              FBCustomEvent::EVENT_CANCEL}) {
            fb->addEventListener(type, onEvent);
        }
        host.stage().addChild(fb);
        fb->app_ID = "42";
        fb->startSection();
    }

    LoadAnim& spinner() const { return fb->children().at(0)->shared<platform::Sprite>()->child<LoadAnim>("spinner"); }

    MobileClientStandIn client;
    // Takes the address of client and lends its runtime to fb, so it must stay declared between
    // the two: members are built in this order and destroyed in the reverse one.
    headless::Host host{{.mobileSocial = &client}};
    std::shared_ptr<FBMobileSingleton> fb = std::make_shared<FBMobileSingleton>(host.runtime());
    std::vector<std::string_view> events;
    platform::Listener onEvent{[this](platform::Event& event) { events.push_back(event.type()); }};
};

TEST_F(FBMobileTest, ARememberedPlayerNeedsNoWebView) {
    client.started("token");
    EXPECT_THAT(events, ElementsAre("event_section_start", "event_login"));
    EXPECT_EQ(fb->accessToken, "token");
    EXPECT_FALSE(client.webView);
}

TEST_F(FBMobileTest, LogsInThroughAWebViewPostsAndLogsOut) {
    client.started(std::nullopt);
    EXPECT_EQ(client.webView, (platform::Rect{150.5, 13, 300, 310}));
    client.loggedIn("token");
    EXPECT_FALSE(spinner().visible());

    fb->postOnWallClick({{"name", "Velmora"}});
    EXPECT_TRUE(spinner().visible());
    // The client keeps the callback after it is called, so one post can be answered twice: calls
    // shows a single POST, events shows both outcomes.
    client.answer(true);
    client.answer(false);
    fb->closeSection();
    client.loggedOut();
    fb->closePort();

    EXPECT_FALSE(client.webView);
    EXPECT_THAT(client.calls, ElementsAre("init 42", "login publish_stream", "POST /me/feed", "forget", "logout"));
    EXPECT_THAT(events, ElementsAre("event_section_start", "event_login", "event_post_success", "event_post_error",
                                    "event_logout"));
}

TEST_F(FBMobileTest, AFailedLoginCanBeCancelledEvenWhenTheLogoutFailsToo) {
    client.started(std::nullopt);
    client.loggedIn(std::nullopt);
    // Makes logout throw before its callback is kept, so no event_logout comes; the cancel must
    // still be announced and the children removed.
    client.logoutFails = true;
    host.tap(CANCEL_BUTTON);

    EXPECT_THAT(events, ElementsAre("event_section_start", "event_error_login", "event_cancel"));
    EXPECT_TRUE(fb->children().empty());
    EXPECT_FALSE(client.webView);
}

TEST_F(FBMobileTest, AStartThatAnswersAfterTheCancelOpensNothing) {
    host.tap(CANCEL_BUTTON);
    client.loggedOut();
    // init stored this callback during the fixture's startSection, so it can still fire after the
    // cancel; the late answer must add neither event_section_start nor a web view.
    client.started(std::nullopt);

    EXPECT_THAT(events, ElementsAre("event_cancel", "event_logout"));
    EXPECT_FALSE(client.webView);
}

TEST_F(FBMobileTest, TheSpinnerTurnsOneSpokeEvery70Ms) {
    host.run(1, 69);
    EXPECT_EQ(spinner().offset(), 0);
    host.run(1, 1);
    EXPECT_EQ(spinner().offset(), 30);
    // The first step gave 30, so eleven more of 70 ms make 12 x 30 = 360, which wraps to 0.
    host.run(11, 70);
    EXPECT_EQ(spinner().offset(), 0);

    spinner().stopAnim();
    host.run(1, 70);
    EXPECT_EQ(spinner().drawing(), nullptr);
}

}  // namespace
}  // namespace velmora
