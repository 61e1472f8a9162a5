#include <benchmark/benchmark.h>

#include "app/Velmora.h"
#include "backends/desktop/ports/FolderFiles.h"
#include "backends/headless/playtest/Driver.h"
#include "constants/GameActions.h"
#include "constants/Names.h"
#include "simulation/ScreenlessGame.h"
#include "simulation/Scripts.h"
#include "simulation/components/Calendar.h"

namespace velmora {
namespace {

constexpr int DAYS_IN_A_YEAR = 317;

/// The longest shipped year, from its launch to its clean-up, at 16 ms a frame and without the screens.
/// The player picks another activity every five days, and closes whatever opens.
void wholeYearWithoutScreens(benchmark::State& state) {
    const std::string script =
        desktop::readFile(headless::shippedAssets() / "xml/levels/Telisse_Niveau_Easy.xml").value();
    test::ScreenlessGame year;
    double frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        year.launch(script);
        const Calendar& calendar = *year.find<Calendar>(Names::CALENDAR);
        const auto activities = static_cast<int>(year.sim.activities->actives().size());
        for (int decided = -1; calendar.currentDay < DAYS_IN_A_YEAR; ++frames) {
            if (!year.game.isTopState(Game::INGAME)) year.actions.request(GameActions::POP_GAME_STATE);
            if (const int turn = calendar.currentDay / 5; turn != decided) {
                decided = turn;
                year.actions.request(GameActions::CHANGE_ACTIVITY, turn % activities);
            }
            year.frames();
        }
        year.leaveLevel();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(wholeYearWithoutScreens)->Unit(benchmark::kMillisecond);

/// One frame of the whole game, unpainted, with one event due each day and the rest of the script waiting.
void frameByNumberOfEvents(benchmark::State& state) {
    std::string events;
    for (int day = 0; day < state.range(0); ++day) events += test::event(day, "ENABLE_ACTIVITY", {"Cours"});
    headless::Driver game({.files = {{"xml/levels/Telisse_Niveau_Easy.xml", test::script(events, test::SCHOOL, 900)}}});
    game.run();
    game.app().simulation().levels->getLevelById(0)->launch();
    game.app().services().actions.request(GameActions::PUSH_GAME_STATE, Game::LOADING);
    game.run(10);

    for ([[maybe_unused]] auto iteration : state) game.run();
    if (game.failure() || game.topState() != Game::INGAME) state.SkipWithError("the year is not running");
    state.counters["days"] = game.state().day.value_or(0);
}
// As many frames as stay within the shorter script's 300 days.
BENCHMARK(frameByNumberOfEvents)->Arg(300)->Arg(30000)->Iterations(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
