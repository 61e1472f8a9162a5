#include <gmock/gmock.h>

#include "backends/headless/host/Host.h"
#include "content/AssetsLoader.h"
#include "content/L10n.h"
#include "platform/display/TextField.h"
#include "presentation/sharing/Invitation.h"
#include "presentation/sharing/ShareProcedure.h"
#include "social/FBI.h"
#include "support/CapturedLog.h"
#include "support/SocialStandIns.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each text is a short word of its own, so the fields that reach the network show which item was
// used for which field.
constexpr char TEXTS[] = R"(<data><locale id="FR">
    <item id="FACEBOOK_WARNING">warning</item><item id="FACEBOOK_POSTED">posted</item>
    <item id="FACEBOOK_INVITE_TITLE">title</item><item id="FACEBOOK_INVITE_MESSAGE">come</item>
    <item id="FACEBOOK_WINNING_TITLE">won</item><item id="SCORE_SENT">sent</item>
    <item id="FACEBOOK_POST_LINK">link</item><item id="FACEBOOK_ICON">icon</item>
</locale></data>)";

// The least an end window needs here: `label` supplies the message of the post, and `shareButton`
// holds the parts that change once it is sent.
constexpr char END_WINDOW[] = R"(<svg><symbol id="window">
    <text data-name="label" data-box="0 0 200 20">Bravo</text>
    <g data-name="shareButton">
        <rect data-name="btn" width="90" height="40"/><text data-name="shareText" data-box="0 0 90 20"/>
    </g>
</symbol></svg>)";

struct SharingTest : testing::Test {
    SharingTest() {
        host.run();
        texts.setData(std::make_shared<platform::XmlElement>(host.runtime().ports().xml.parse(TEXTS)));
        texts.setLocale("FR");
    }

    void share() {
        procedure.share(*window, [this] { ++timesShared; });
    }

    // The order of the members matters, as they are built from top to bottom: `host` takes the
    // address of `mobile`, and `procedure` takes `network`, `assets`, `texts` and `show`.
    AnsweringPage page;
    WebClientStandIn web;
    MobileClientStandIn mobile;
    // The key 42 returns in the recorded calls as "init 42".
    headless::Host host{{.files = {{"xml/assets.xml", R"(<assets key="42"/>)"}}, .mobileSocial = &mobile}};
    AssetsLoader assets{host.runtime()};
    L10n texts;
    FBI network{page, web};
    std::vector<std::string> messages;
    ShowMessage show = [this](const std::string& text) { messages.push_back(text); };
    ShareProcedure procedure{host.runtime(), network, assets, texts, show};
    std::shared_ptr<platform::Clip> window =
        host.runtime().symbols().instantiate(host.loadLibrary(END_WINDOW).find("window"));
    int timesShared = 0;
};

TEST_F(SharingTest, TheInvitationWarnsAndConnectsUntilThePlayerIsLoggedIn) {
    Invitation invitation(network, assets, texts, show);
    // While logged out, inviting shows the warning and connects. The second call finds the player
    // logged in, so it opens the popup without another warning.
    invitation.invite();
    web.loggedIn = true;
    invitation.invite();

    EXPECT_THAT(messages, ElementsAre("warning"));
    EXPECT_THAT(web.calls, ElementsAre("init 42 xfbml", "popup apprequests"));
    EXPECT_EQ(web.fields, (platform::SocialFields{{"title", "title"}, {"message", "come"}}));
}

TEST_F(SharingTest, PostsTheFeedbackLogsOutAndMarksTheButtonWithoutLoggingTheToken) {
    const CapturedLog log;
    share();
    // A second request while the first is under way must neither add another view to the stage nor
    // start a second session.
    share();
    EXPECT_EQ(host.stage().children().size(), 1U);
    // Starting without a token leads to the login; with one, as in the next test, no `loggedIn` is
    // needed.
    mobile.started(std::nullopt);
    mobile.loggedIn("s3cret");
    EXPECT_EQ(
        mobile.fields,
        (platform::SocialFields{
            {"name", "won"}, {"message", "Bravo"}, {"link", "link"}, {"picture", "icon"}, {"action_token", "s3cret"}}));
    mobile.answer(true);
    // The network has accepted the post, but the share counts once the logout is over.
    EXPECT_EQ(timesShared, 0);
    mobile.loggedOut();

    EXPECT_THAT(mobile.calls, ElementsAre("init 42", "login publish_stream", "POST /me/feed", "forget", "logout"));
    EXPECT_EQ(timesShared, 1);
    EXPECT_TRUE(host.stage().children().empty());
    EXPECT_FALSE(mobile.webView);
    EXPECT_EQ(window->child<platform::TextField>("shareButton/shareText").text(), "sent");
    EXPECT_FALSE(window->child("shareButton").pointerEnabled());
    EXPECT_FALSE(window->child("shareButton/btn").visible());
    EXPECT_THAT(log.text(), Not(HasSubstr("s3cret")));
}

TEST_F(SharingTest, CancellingLeavesTheButtonReadyForAnotherTry) {
    share();
    mobile.started("token");
    host.tap({325, 345});
    mobile.loggedOut();
    // This answer arrives after the tap has cancelled the share, and must not count as a success.
    mobile.answer(true);

    EXPECT_EQ(timesShared, 0);
    EXPECT_TRUE(host.stage().children().empty());
    EXPECT_TRUE(window->child("shareButton").pointerEnabled());
    share();
    EXPECT_EQ(mobile.calls.back(), "init 42");
}

// No window takes part here: the player gets the warning while logged out and the confirmation
// once logged in.
TEST_F(SharingTest, APointerDeviceOnlyGetsAMessage) {
    procedure.shareFromPointerDevice();
    web.loggedIn = true;
    procedure.shareFromPointerDevice();
    EXPECT_THAT(messages, ElementsAre("warning", "posted"));
}

}  // namespace
}  // namespace velmora
