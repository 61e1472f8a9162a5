#pragma once

#include <cstdint>
#include <string>

#include "backends/headless/playtest/Driver.h"
#include "random/player/Dice.h"
#include "random/player/Hands.h"
#include "random/player/Referee.h"

namespace velmora::test {

/// Plays level after level at random under the referee's eye, giving some of them up on the way.
class RandomPlayer {
public:
    /// The game must have settled on its main menu.
    RandomPlayer(headless::Driver& game, std::uint32_t seed);

    /// Makes about that many more presses. What goes wrong is thrown as std::runtime_error, with the latest moves.
    void play(long presses);

    long presses() const { return hands_.presses(); }
    const Referee::Sights& sights() const { return referee_.sights(); }

private:
    void planLevel();
    void paint();

    headless::Driver& game_;
    Dice dice_;
    Referee referee_;
    Hands hands_;
    int dayToGiveUp_ = 0;
};

}  // namespace velmora::test
