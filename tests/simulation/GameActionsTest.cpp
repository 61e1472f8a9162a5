/*
 * Checks the queue of game actions: a request waits for the end of the frame, then requests run in
 * the order they were made, each with its own arguments. The tests fill the queue through actions
 * or through an action's own doIt and doItParams, advance some frames, and look at the state stack
 * or at what a handler recorded.
 */
#include "simulation/YearTest.h"
#include "simulation/components/Player.h"

namespace velmora::test {
namespace {

using Actions = YearTest;

TEST_F(Actions, WaitForTheEndOfTheFrameThenRunInOrderWithTheirOwnArguments) {
    const GameAction& push = *sim.gameActions->getAction(GameActions::PUSH_GAME_STATE);
    actions.request(GameActions::CHANGE_ACTIVITY, 5);
    EXPECT_FALSE(actions.isStateChangePending());
    push.doIt(Game::OPTIONS);
    actions.request(GameActions::NOTES, "fixed parameters win");
    push.doItParams(ActionArguments::of(Game::DASHBOARD));
    // OPTIONS is already waiting in the queue, so this adds no second copy to the stack.
    actions.requestPushOnce(Game::OPTIONS);
    EXPECT_TRUE(actions.isStateChangePending());
    EXPECT_EQ(find<Player>(Names::PLAYER)->activityToApplyId, -1);

    frames(2);
    // NOTES takes its place between the two pushes, and the text passed with it does not replace
    // its own state.
    EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU", "OPTIONS", "NOTES", "DASHBOARD"));
    EXPECT_EQ(find<Player>(Names::PLAYER)->activityToApplyId, 5);
}

TEST_F(Actions, AHandlerMayRequestItselfAndJoinsTheEndOfTheSamePass) {
    std::vector<int> seen;
    ruxa::Entity& owner = sim.world.createEntity();
    // The handler requests the next number before it records its own. If a request ran at once, 2
    // would be recorded ahead of 1.
    owner.emplaceComponent<GameAction>(actions, ActionBinding{"COUNT", [&](const ActionArguments& arguments) {
                                                                  if (arguments.integer(0) < 3)
                                                                      actions.request("COUNT",
                                                                                      arguments.integer(0) + 1);
                                                                  seen.push_back(arguments.integer(0));
                                                              }});
    actions.request("COUNT", 1);
    actions.request("COUNT", 10);
    frames();
    // The 10 was queued before 1 asked for 2, so it goes first; 3 asks for nothing more, which
    // ends the pass.
    EXPECT_THAT(seen, ElementsAre(1, 10, 2, 3));

    // The action belongs to its entity: once that is gone, the name finds no handler and the
    // request has no effect.
    owner.deleteMe();
    act("COUNT", 1);
    EXPECT_EQ(sim.gameActions->getAction("COUNT"), nullptr);
    EXPECT_EQ(seen.size(), 4U);
}

TEST_F(Actions, AfterAnErrorTheRestRunOnceOnTheNextFrame) {
    actions.request(GameActions::PUSH_GAME_STATE, Game::CREDITS);
    actions.request(GameActions::RESET_ACTIVITY, 0);
    actions.request(GameActions::PUSH_GAME_STATE, Game::SITES);
    frames();
    EXPECT_THAT(log.text(), HasSubstr("Trying to reset an activity with no completion component."));
    EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU", "CREDITS"));
    // SITES runs in the first of these frames; the second shows that neither push is repeated.
    frames(2);
    EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU", "CREDITS", "SITES"));
}

TEST_F(Actions, HoweverManyFailNoRequestWaitsMoreThanAFrame) {
    for (int failing = 0; failing < 5; ++failing) actions.request(GameActions::RESET_ACTIVITY, 0);
    actions.request(GameActions::PUSH_GAME_STATE, Game::CREDITS);
    // Two frames must do for five failures. If each error put off the rest by a frame, the push
    // would need a sixth.
    frames(2);
    EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU", "CREDITS"));
}

}  // namespace
}  // namespace velmora::test
