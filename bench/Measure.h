#pragma once

#include <chrono>

#include "backends/headless/playtest/Driver.h"

namespace velmora::bench {

/// Everything is painted at 1300 x 866.
constexpr double SCALE = 2;

template <class Function>
double millisecondsOf(Function function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The yardstick of this machine, now: how long blending one translucent image over the whole window takes.
double blendMilliseconds(headless::Host& host);

/// Goes from the main menu to the first day of a persona's year, painting each screen on the way.
void launchLevel(headless::Driver& game, int tile);

/// Closes the window that covers the year, if any.
void closeWindow(headless::Driver& game);

}  // namespace velmora::bench
