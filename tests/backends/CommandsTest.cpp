/*
 * Gives text commands to a headless driver and checks the JSON that comes back: the state of the
 * game, the tree of the screen, and the error for a bad line. playInto first presses its way from
 * the main menu into a level, so that its last command is answered from a game in play.
 */
#include <gmock/gmock.h>

#include "backends/headless/playtest/Commands.h"
#include "backends/headless/playtest/Driver.h"

namespace velmora::headless {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

std::string playInto(Driver& driver, const char* lastCommand) {
    for (const char* control : {"jouer", "level2", "nextButton", "nextButton", "nextButton"}) {
        // The frames let the screen that holds the next control appear. A control that is not
        // found is answered with an error, which fails here.
        driver.run(5);
        EXPECT_EQ(answerCommand(driver, std::string("press ") + control), R"({"ok": true})");
    }
    answerCommand(driver, "run 100 50");
    return answerCommand(driver, lastCommand);
}

TEST(Commands, DescribeTheGameAndTheScreen) {
    Driver driver;
    driver.run(2);
    EXPECT_THAT(answerCommand(driver, "state"),
                StartsWith(R"({"ok": true, "states": ["MAIN_MENU"], "day": null, "energy": null, "mood": null, )"
                           R"("activity": null, "activities": [], "notes": [], "wishes": [], "phase": null, )"));
    const std::string tree = answerCommand(driver, "tree");
    // Bounds and font size are matched by form only, so a new layout does not break the test, and
    // [^}]* keeps a match from running past a closing brace.
    EXPECT_THAT(tree,
                ContainsRegex(R"("path": "guiLayer/#1/jouer", "bounds": \[[0-9., ]+\], "frame": 1, [^}]*"press": \[)"));
    EXPECT_THAT(tree, ContainsRegex(R"("text": "Jouer", "fontSize": [0-9]+, "fits": true)"));
    EXPECT_THAT(tree, ContainsRegex(R"("path": "guiLayer/#[0-9]+", [^}]*"label": "MAIN_MENU")"));
    EXPECT_THAT(playInto(driver, "state"),
                HasSubstr(R"({"name": "Cours", "type": "NORMAL", "category": "TRAVAILLER")"));
}

TEST(Commands, TheSameSeedGivesTheSameAnswers) {
    Driver first({.seed = 9});
    Driver second({.seed = 9});
    EXPECT_EQ(playInto(first, "tree"), playInto(second, "tree"));
}

TEST(Commands, AWrongOneIsAnsweredWithAnError) {
    Driver driver;
    for (const char* line :
         {"", "jump", "tap 1", "state now", "run -1", "run \"x\"", "press nothing", "shot /no/such/folder.png"}) {
        EXPECT_THAT(answerCommand(driver, line), StartsWith(R"({"ok": false, "error": ")")) << line;
    }
    // The quotes in the command come back escaped, as the answer would not be valid JSON
    // otherwise.
    EXPECT_THAT(answerCommand(driver, "run \"x\""), HasSubstr(R"(\"x\")"));
}

}  // namespace
}  // namespace velmora::headless
