/*
 * Walks the game through its screens and checks what has to hold on each of them: texts fit,
 * controls are large enough, what looks pressable answers, and reading changes nothing. One shared
 * walk builds a fresh game, clicks its way through the menus, a level and its windows, and hands
 * the game to a callback at each stop; three tests differ only in that callback. The last test
 * leaves the walk aside and taps at random, with a fixed seed, to find states that cannot be left.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "platform/core/Random.h"
#include "platform/display/Button.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

const std::string TASK = event(0, "ADD_CHECKLIST_EVENT", {"Rencontrer la conseillère", "100", "110", "task"});

/// Goes through every screen but the admission form's, and calls `look` on each.
void tour(const std::function<void(PlayedGame&)>& look) {
    PlayedGame game(TASK + event(0, "CREATE_BULLE", {"Je note ça dans mon journal.", "100", "IMPORTANT"}));
    // The click comes first, so the trace and the callback both see the state that the button led
    // to.
    const auto visit = [&](std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            game.click(button);
            SCOPED_TRACE(game.topState() + " after " + std::string(button));
            look(game);
        }
    };
    // Only the raised screen is looked at. The closer then takes it away, so that the next request
    // starts from the screen below.
    const auto raise = [&](std::string_view closer, auto... request) {
        game.request(request...);
        SCOPED_TRACE(game.topState());
        look(game);
        game.click(closer);
    };

    visit({"credits", "closeButton", "footer", "closeButton", "sites", "closeButton", "invite", "options", "goToMenu"});
    // Each round has to end where "jouer" can be clicked again, because the next tile starts from
    // there.
    for (int tile = 0; tile < 8; ++tile)
        visit({"jouer", "level" + std::to_string(tile), "nextButton", "nextButton", "arrow", "arrow"});

    game.startLevel();
    game.playDay(2);
    game.clickBox("TRAVAILLER");
    visit({"options", "sites", "closeButton", "resume", "dashboard_button", "tab_log", "tab_mission", "closeButton"});
    raise("closeButton", GameActions::PUSH_GAME_STATE, Game::LEVEL_OBJECTIVES);
    raise("closeButton", GameActions::CREATE_NEW_SEMESTER_MESSAGE, "Le second semestre commence.");
    raise("closeButton", GameActions::NOTES);
    raise("closeButton", GameActions::RESULTS);
    raise("tutorialEnable", GameActions::CREATE_TUTO_MESSAGE, "tuto_activate_tutorial", "");
    raise("bouton_next", GameActions::CREATE_TUTO_MESSAGE, "tuto_end", "Bonne année !");
    // This one is not closed: "options" opens over it, and the click on "goToMenu" below leaves
    // the level from there.
    raise("options", GameActions::VALIDATION);
    game.click("goToMenu");
    // A level ends only once, so each outcome needs a level of its own.
    for (const bool won : {true, false}) {
        game.startLevel();
        game.run(60);
        raise("nextButton", GameActions::LEVEL_END, won, "L’année est finie.");
    }
}

TEST(EveryScreen, FitsItsTextsAndHasControlsLargeEnoughForAFinger) {
    std::set<std::string> seen;
    tour([&](PlayedGame& game) {
        seen.insert(game.topState());
        for (const headless::TreeObject& object : game.tree()) {
            if (object.text) {
                EXPECT_TRUE(object.text->fits) << object.path << ": " << object.text->content;
                EXPECT_GE(object.text->fontSize, 12) << object.path;
            }
            if (object.press) {
                // The shorter side decides: a control of 200 by 30 fails, however wide it is.
                EXPECT_GE(std::min(object.bounds.width, object.bounds.height), 40) << object.path;
            }
        }
    });
    // Guards the tour itself: if it missed a screen, the checks above would pass without having
    // seen it. A screen added to the tour changes this number.
    EXPECT_EQ(seen.size(), 20U);
}

/// Every visible object in the tree of `root`, with its own.
void visitVisible(const std::shared_ptr<platform::DisplayObject>& root,
                  const std::function<void(const std::shared_ptr<platform::DisplayObject>&)>& visit) {
    // Stops at a hidden object without looking below it: a child may be visible by its own flag
    // and still not show.
    if (!root->visible()) return;
    visit(root);
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(root.get())) {
        for (const auto& child : sprite->children()) visitVisible(child, visit);
    }
}

/// A hand or a pressed look promises that a press does something, so whatever shows one within reach listens.
TEST(EveryScreen, WhatLooksPressableAnswersAPress) {
    tour([](PlayedGame& game) {
        visitVisible(game.stage().shared(), [&](const std::shared_ptr<platform::DisplayObject>& object) {
            const bool looksPressable =
                (object->handCursor() && object->pointerEnabled()) || dynamic_cast<platform::Button*>(object.get());
            if (!looksPressable || !headless::pointOn(*object)) return;
            bool answers = false;
            // A listener on a parent counts too, so the search climbs until something listens or
            // the root has been passed.
            for (const platform::DisplayObject* each = object.get(); each && !answers; each = each->parent())
                answers = headless::listensToPresses(*each);
            EXPECT_TRUE(answers) << object->name() << " in " << (object->parent() ? object->parent()->name() : "");
        });
    });
}

TEST(EveryScreen, ChangesNothingWhileThePlayerOnlyReads) {
    tour([](PlayedGame& game) {
        // Frames of no length: the drawings' own loops stand still, and every system runs.
        game.run(2, 0);
        // Drops the changes left by the click and the frames before, so that the check below
        // speaks of the last three frames only.
        game.stage().takeChanged();
        game.run(3, 0);
        EXPECT_FALSE(game.stage().takeChanged());
    });
}

/// Presses what can be pressed, in bursts and without waiting for the screens, through years in which all comes at
/// once.
TEST(EveryScreen, LeavesAWayOnWhateverIsPressed) {
    const std::string tutorial = event(0, "CREATE_TUTO_MESSAGE", {"tuto_activate_tutorial", ""}) +
                                 event(0, "CREATE_TUTO_MESSAGE", {"tuto_work", "Un"});
    // Windows of several kinds fall on the same few days, and the end of the level shares day 4
    // with the results.
    const std::string crowd = events(0, 3, 1, "CREATE_MESSAGE", {"Message", "MORAL"}) + event(1, "NOTES") +
                              event(1, "CREATE_TUTO_MESSAGE", {"tuto_end", "Deux"}) +
                              event(2, "CREATE_NEW_SEMESTER_MESSAGE", {"Semestre"}) + event(3, "KVZ_CLOSE_ORDERING") +
                              event(3, "VALIDATION") + event(4, "RESULTS") + event(4, "LEVEL_END", {"true", "Fin"});
    headless::HostOptions options;
    for (const char* system : {"Linux", "Android"}) {
        options.operatingSystem = system;
        PlayedGame game(TASK + tutorial + crowd, options);
        // The seed is fixed, so a failing run can be repeated, and each system starts from the
        // same sequence.
        platform::Random random(7);
        // Gives 0 to count - 1 as long as next() stays below 1: 0.99 x 4 is cut to 3. For a count
        // of 0 it gives 0, which is no valid index, so an empty list has to be ruled out before.
        const auto below = [&](std::size_t count) {
            return static_cast<std::size_t>(random.next() * static_cast<double>(count));
        };

        int turnsWithoutChange = 0;
        std::set<std::string> seen;
        for (int turn = 0; turn < 3000; ++turn) {
            if (game.topState() == Game::MAIN_MENU && below(4) == 0) {
                // A press of an earlier turn may still be changing the screen, so the state is
                // read again once things are settled.
                game.settle();
                if (game.topState() == Game::MAIN_MENU) game.startLevel();
            }
            // A copy, because it is compared with the stack as it is after the presses.
            const States before = game.states();
            std::vector<platform::Point> targets;
            for (const headless::TreeObject& object : game.tree()) {
                if (object.press) targets.push_back(*object.press);
            }
            // The targets are gathered once for the whole burst, so the second tap may land where
            // its control has already gone.
            for (std::size_t burst = below(3); burst > 0 && !targets.empty(); --burst)
                game.tap(targets[below(targets.size())]);
            game.run(static_cast<int>(below(4)), 200);

            ASSERT_EQ(game.failure(), std::nullopt);
            const States& stack = game.states();
            ASSERT_LE(std::count(stack.begin(), stack.end(), Game::MESSAGE), 1);
            // Any change of the stack sets the count back to 0. Turns without a tap or a frame
            // count as well, so the limit of 200 leaves room for idle ones.
            turnsWithoutChange = stack == before ? turnsWithoutChange + 1 : 0;
            ASSERT_LT(turnsWithoutChange, 200) << "stuck on " << testing::PrintToString(stack);
            seen.insert(game.topState());
        }
        // Shows that the taps got far enough: a run that never left the menus would pass the
        // checks above.
        EXPECT_THAT(seen, testing::IsSupersetOf({"VICTORY", "KVZ", "TUTORIAL_VIEW", "DASHBOARD", "LEVEL_CONFIG"}));
    }
}

}  // namespace
}  // namespace velmora::test
