/*
 * Gives the benchmarks a median blend time to divide their frame times by, and the presses that
 * bring a game into a running year.
 */
#include "Measure.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::bench {

double blendMilliseconds(headless::Host& host) {
    const auto makeSheet = [&](platform::Color color) {
        const platform::Canvas& screen = host.paint(SCALE);
        auto sheet = host.runtime().ports().images.createImage(screen.width(), screen.height());
        sheet->fill(platform::Path::rectangle({0, 0, 1e4, 1e4}), {color}, platform::FillRule::NON_ZERO);
        return sheet;
    };
    const auto window = makeSheet({0x134577});
    const auto veil = makeSheet({0xF4C73E, 0.5});
    std::vector<double> times(201);
    for (double& time : times) time = millisecondsOf([&] { window->drawImage(*veil, 0, 0, 1); });
    std::sort(times.begin(), times.end());
    // Of 201 sorted times, index 100 is the exact middle, so a few rounds slowed by other load
    // hardly shift the result.
    return times[times.size() / 2];
}

void launchLevel(headless::Driver& game, int tile) {
    const std::string next = "nextButton";
    for (const std::string& control : {std::string("jouer"), "level" + std::to_string(tile), next, next, next}) {
        game.run(5);
        game.paint(SCALE);
        if (!game.press(control)) throw std::runtime_error("cannot press " + control);
    }
    game.run(10);
}

void closeWindow(headless::Driver& game) {
    if (game.topState() == "INGAME") return;
    // One call presses at most one control, the first that accepts, so callers repeat it to clear
    // several windows.
    for (const char* control : {"tutorialDisable", "closeButton", "nextButton"}) {
        if (game.press(control)) return;
    }
}

}  // namespace velmora::bench
