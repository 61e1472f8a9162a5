// For a longer run, or to repeat one:
//     VELMORA_SEEDS="7 8" VELMORA_PRESSES=250000 build/sanitize/random_tests

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/Velmora.h"
#include "constants/GameActions.h"
#include "random/player/RandomPlayer.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

using Landmarks = std::vector<std::string>;

// After the first presses, play goes on in rounds of this size, and the landmarks are looked at
// between rounds.
constexpr long PRESSES_PER_ROUND = 500;
// Ends the search for landmarks that never come, so that the test fails instead of running on. It
// limits only the extra rounds: a larger VELMORA_PRESSES is still played in full.
constexpr long MAX_PRESSES_TO_LANDMARKS = 50'000;

// Reads a list of numbers parted by spaces, from the environment or, when the variable is not set,
// from the default. Reading stops at the first word that is not a number, so "7 8 x" gives 7 and
// 8.
template <class Number>
std::vector<Number> setting(const char* variable, const char* byDefault) {
    const char* value = std::getenv(variable);
    std::istringstream words(value ? value : byDefault);
    return {std::istream_iterator<Number>(words), {}};
}

/// Few real years are played well enough to bring a proposal. In this one most do, and windows come up together.
std::string crowdedAdmissionYear() {
    using A = GameActions;
    std::string year = event(0, A::CREATE_TUTO_MESSAGE, {"tuto_activate_tutorial", ""});
    int day = 0;
    for (const char* chore : {"Cours", "Réviser", "Dossier"}) {
        // Each chore is made nearly instant on day 0, before it is launched on day 2, 4 or 6, so
        // that it is soon done.
        year += event(0, A::CHANGE_ACTIVITY_VALUE,
                      {chore, "components.domain.Completion", "requiredNbDays", "ASSIGN", "0.01"});
        year += event(day += 2, A::LAUNCH_ACTIVITY, {chore});
    }
    year += event(10, A::NOTES) + event(10, A::CREATE_TUTO_MESSAGE, {"tuto_bulletin", "Ton bulletin."});
    year += event(10, A::CREATE_NEW_SEMESTER_MESSAGE, {"Second semestre"});
    // The form opens on days 12, 16 and so on to 36, with sleep two days after each, which gives
    // seven chances to make wishes before they close on day 40.
    for (day = 12; day < 40; day += 4) {
        year += event(day, A::LAUNCH_ACTIVITY, {"Vœux"}) + event(day + 2, A::LAUNCH_ACTIVITY, {"Dormir"});
    }
    year += event(40, A::KVZ_CLOSE_WISH) + event(50, A::KVZ_CLOSE_ORDERING) + event(55, A::VALIDATION);
    year += event(60, A::CREATE_MESSAGE, {"Un message"}) + event(60, A::VALIDATION);
    year += event(65, A::VALIDATION) + event(65, A::RESULTS) + event(70, A::CREATE_MESSAGE, {"Le dernier jour"});
    // The two conditions exclude each other, so the last day ends the level one way only: won with
    // at least one confirmed wish, lost with none.
    year += event(70, A::DEADLINE_WISH, {"CONFIRMED", "BIGGERTHAN", "0", A::LEVEL_END, "true", "Gagné"});
    return year + event(70, A::DEADLINE_WISH, {"CONFIRMED", "EQUALS", "0", A::LEVEL_END, "false", "Perdu"});
}

/// A computer answers a press when it is released, a phone as soon as it begins.
class RandomPlay : public testing::TestWithParam<std::tuple<std::string, std::uint32_t>> {
protected:
    static std::uint32_t seed() { return std::get<1>(GetParam()); }
    static headless::HostOptions device() { return {.seed = seed(), .operatingSystem = std::get<0>(GetParam())}; }

    /// The run is drawn out until it has met all the landmarks, which show that the presses get somewhere.
    static void play(headless::Driver& game, Landmarks toMeet) {
        game.run(3);
        // The game's own chance starts from the seed itself. The player gets its complement, so
        // that the two do not throw alike, while one seed still repeats the whole run.
        RandomPlayer player(game, ~seed());
        player.play(setting<long>("VELMORA_PRESSES", "3000").at(0));
        const auto isMet = [&](const std::string& landmark) { return player.sights().contains(landmark); };
        while (!std::all_of(toMeet.begin(), toMeet.end(), isMet) && player.presses() < MAX_PRESSES_TO_LANDMARKS) {
            player.play(PRESSES_PER_ROUND);
        }

        // Only the landmarks that were missed stay in the list, so a failure names them.
        std::erase_if(toMeet, isMet);
        EXPECT_THAT(toMeet, testing::IsEmpty());
        std::cout << player.presses() << " presses";
        for (const auto& [sight, times] : player.sights()) std::cout << ", " << sight << ": " << times;
        std::cout << std::endl;
    }
};

TEST_P(RandomPlay, BreaksNothingInTheRealYears) {
    headless::Driver game(device());
    play(game, {"DASHBOARD", "TUTORIAL_VIEW", "NOTES", "KVZ_NEW_WISH", "VALIDATION", "DEFEAT", "year given up"});
}

// Every shipped level is replaced by the crowded year, so it is played whichever level the presses
// start. The copy is made before the first frame runs.
TEST_P(RandomPlay, BreaksNothingInTheAdmission) {
    PlayedGame game(crowdedAdmissionYear(), device());
    // A copy, taken before the loop adds files that could come to stand first.
    const auto year = game.files().begin()->second;
    for (const auto& script : std::filesystem::directory_iterator(headless::shippedAssets() / "xml/levels")) {
        game.files()["xml/levels/" + script.path().filename().string()] = year;
    }
    play(game, {"KVZ_MESSAGE", "4 wishes", "phase 3", "wish REFUSED", "KVZ_CONFIRM", "VICTORY", "DEFEAT"});
}

// Two systems and two seeds make four runs of each test by default.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Combine(testing::Values("Linux", "Android"),
                                          testing::ValuesIn(setting<std::uint32_t>("VELMORA_SEEDS", "1 2"))),
                         [](const auto& run) {
                             // Gives names such as Linux_1 and Android_2, by which a single run
                             // can be picked out.
                             return std::get<0>(run.param) + "_" + std::to_string(std::get<1>(run.param));
                         });

// With the state NONE on top no press leads anywhere, and the player has to notice it well within
// its presses. Only a part of the message is compared, because the player adds the press, the day
// and the latest moves to it.
TEST(RandomPlayer, FindsOutAScreenThatNoPressLeaves) {
    headless::Driver game;
    game.run(3);
    RandomPlayer player(game, 1);
    game.app().services().actions.request(GameActions::PUSH_GAME_STATE, Game::NONE);

    EXPECT_THAT([&] { player.play(20'000); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("stuck")));
}

}  // namespace
}  // namespace velmora::test
