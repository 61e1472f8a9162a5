/*
 * Checks the stack of game states and OncePerPush on a bare Game, without a simulation. The stack
 * keeps its bottom state, counts copies of a name, runs hooks on a reset to the main menu and
 * limits how many different names it learns. OncePerPush relies on that stack to answer yes a
 * single time for each push of a state.
 */
#include <gmock/gmock.h>

#include "simulation/OncePerPush.h"
#include "simulation/components/Game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(GameStates, TheBottomStateIsNeverPoppedNorReplaced) {
    Game game(Game::MAIN_MENU);
    EXPECT_EQ(game.popState(), std::nullopt);
    // With only the bottom state present, setState puts the new state on top of it; the second
    // call then replaces LEVEL_MENU.
    game.setState(Game::LEVEL_MENU);
    game.setState(Game::LEVEL_DESC);
    EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU", "LEVEL_DESC"));
    EXPECT_EQ(game.popState(), "LEVEL_DESC");
    EXPECT_FALSE(game.containsState(Game::LEVEL_DESC));
}

TEST(GameStates, PoppingOneOfTwoCopiesLeavesTheOther) {
    Game game(Game::INGAME);
    game.pushState(Game::OPTIONS);
    game.pushState(Game::OPTIONS);
    game.popState();
    EXPECT_TRUE(game.containsState(Game::OPTIONS));
}

TEST(GameStates, OnlyAResetToTheMainMenuRunsTheHooks) {
    Game game(Game::MAIN_MENU);
    std::string calls;
    game.onResetToMainMenu([&] { calls += "form "; });
    game.onResetToMainMenu([&] { calls += "tutorial"; });
    game.pushState(Game::LOADING);
    game.resetState(Game::INGAME);
    EXPECT_THAT(game.getStateStack(), ElementsAre("INGAME"));
    EXPECT_EQ(calls, "");
    game.resetState(Game::MAIN_MENU);
    EXPECT_EQ(calls, "form tutorial");
}

TEST(GameStates, AThirtyThirdNameIsRefusedAndChangesNothing) {
    Game game("0");
    // Names 0 to 30 make 31. Asking isTopState adds none, but containsState registers the 32nd
    // although its answer is false.
    for (int name = 1; name < 31; ++name) game.pushState(std::to_string(name));
    EXPECT_FALSE(game.isTopState("costs nothing"));
    EXPECT_FALSE(game.containsState("the last name"));
    // A reset empties the stack but forgets no names, so the limit is still reached afterwards.
    game.resetState("0");
    game.pushState("the last name");

    EXPECT_THAT([&] { game.setState("one more"); }, testing::ThrowsMessage<std::length_error>(
                                                        testing::StrEq("The number of game states is limited to 32.")));
    EXPECT_THROW(game.containsState("one more"), std::length_error);
    EXPECT_THAT(game.getStateStack(), ElementsAre("0", "the last name"));
}

TEST(OncePerPush, TellsACoveredPushFromANewOne) {
    Game game(Game::INGAME);
    OncePerPush once;
    game.pushState(Game::NOTES);
    EXPECT_TRUE(once.claim(game, Game::NOTES));
    game.pushState(Game::NOTES);
    EXPECT_TRUE(once.claim(game, Game::NOTES));
    game.popState();
    // The pop uncovers the first NOTES, claimed long ago. Comparing with the latest claimed push
    // alone would wrongly take it for a new one.
    EXPECT_FALSE(once.claim(game, Game::NOTES));
    game.setState(Game::NOTES);
    EXPECT_TRUE(once.claim(game, Game::NOTES));
}

}  // namespace
}  // namespace velmora
