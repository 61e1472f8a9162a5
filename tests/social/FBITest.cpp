#include <gmock/gmock.h>

#include "social/FBI.h"
#include "support/SocialStandIns.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Start = platform::WebSocialPort::Start;

// The network is optional so that a test can destroy it early. It is declared after the page and
// the client it is given, and so is destroyed before them.
struct FBITest : testing::Test {
    AnsweringPage page;
    WebClientStandIn client;
    std::optional<FBI> network{std::in_place, page, client};
    std::vector<bool> results;
    platform::SocialAnswer keepResult = [this](bool result) { results.push_back(result); };
};

TEST_F(FBITest, IsConnectedOnlyWithThePagesConsentAndAToken) {
    EXPECT_TRUE(network->available());
    EXPECT_FALSE(network->isConnected());
    client.loggedIn = true;
    EXPECT_TRUE(network->isConnected());

    // The client stays logged in, so the page's answer alone decides. Wrong case, an empty text
    // and no answer all count as refusal.
    for (const auto& answer : std::vector<std::optional<std::string>>{"false", "TRUE", "", std::nullopt}) {
        page.answer = answer;
        EXPECT_FALSE(network->isConnected());
    }
    platform::PagePort noPage;
    EXPECT_FALSE(FBI(noPage, client).isConnected());
}

TEST_F(FBITest, AsksToLogInOnlyWhenTheStartFindsNobody) {
    network->connect("42");
    client.started(Start::LOGGED_IN);
    client.started(Start::FAILED);
    // Neither a found login nor a failed start leads to a login request; the list still holds just
    // the init.
    EXPECT_THAT(client.calls, ElementsAre("init 42 xfbml"));

    client.started(Start::LOGGED_OUT);
    EXPECT_EQ(client.calls.back(), "login publish_stream, publish_actions");
    client.answer(true);
}

TEST_F(FBITest, InvitesAndPostsThroughTheClient) {
    network->invite("Titre", "Viens", keepResult);
    // The client keeps the fields of the latest request, so they are checked before the next one
    // goes out.
    EXPECT_EQ(client.fields, (platform::SocialFields{{"title", "Titre"}, {"message", "Viens"}}));
    client.answer(true);

    network->post("n", "d", "p", "l", keepResult);
    EXPECT_EQ(client.fields,
              (platform::SocialFields{{"name", "n"}, {"description", "d"}, {"picture", "p"}, {"link", "l"}}));
    client.answer(false);

    EXPECT_THAT(client.calls, ElementsAre("popup apprequests", "POST /me/feed"));
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(FBITest, AnswersThatOutliveItAreDropped) {
    network->connect("42");
    network->invite("Titre", "Viens", keepResult);
    // Destroys the network while a start and an invitation are both waiting for their answer.
    network.reset();

    client.answer(true);
    client.started(Start::LOGGED_OUT);
    EXPECT_TRUE(results.empty());
    // The two calls are the init and the popup. A LOGGED_OUT start that still reached the network
    // would add a login as a third.
    EXPECT_EQ(client.calls.size(), 2U);
}

}  // namespace
}  // namespace velmora
