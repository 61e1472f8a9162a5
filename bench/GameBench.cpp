// The whole game with all its assets: how soon it is up, how its frames go, and how much memory it keeps.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "Measure.h"

namespace velmora::bench {
namespace {

constexpr int PERSONAS = 8;

void startToMainMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        headless::Driver game;
        game.run();
        game.paint(SCALE);
    }
}
BENCHMARK(startToMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Plays with one press on the boxes every few days, so that scenes keep changing, until the year's end screen.
void playPaintedYear(headless::Driver& game, std::vector<double>& frameTimes) {
    platform::Random& random = game.runtime().random();
    for (int frame = 0; game.topState() != "MAIN_MENU"; ++frame) {
        frameTimes.push_back(millisecondsOf([&] {
            game.run();
            game.paint(SCALE);
        }));
        if (frame % 10 == 0) closeWindow(game);
        if (frame % 300 == 0 && game.topState() == "INGAME") {
            const double x = 85 + 160 * static_cast<int>(random.next() * 3);
            game.tap({x, 390});
            game.run(10);
            game.tap({x, 320 - 69.0 * static_cast<int>(random.next() * 3)});
        }
    }
}

/// Run it alone for a true figure of memory: --benchmark_filter=eightPaintedYears
void eightPaintedYears(benchmark::State& state) {
    headless::Driver game;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        for (int tile = 0; tile < PERSONAS; ++tile) {
            launchLevel(game, tile);
            playPaintedYear(game, times);
        }
    }
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["over_16_ms"] =
        static_cast<double>(times.end() - std::upper_bound(times.begin(), times.end(), 16.0));
    state.counters["worst_ms"] = times.back();
    state.counters["peak_resident_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(eightPaintedYears)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
