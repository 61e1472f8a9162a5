#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "backends/headless/playtest/Driver.h"

namespace velmora::test {

class Dice;

/// Does to a game, at random, all that a pointer and a window can do.
class Hands {
public:
    /// `afterFrame` is called after every frame that the hands let run.
    Hands(
        headless::Driver& game, Dice& dice, std::function<void()> afterFrame = [] {});

    /// One gesture, and the few frames after it. It ends with the focus on the game and no finger down.
    void play();
    /// Whether a press may land on the pause screen's way back to the menu.
    void allowQuitting(bool allowed) { mayQuit_ = allowed; }

    long presses() const { return presses_; }
    /// The latest moves, one a line.
    std::string lastMoves() const;

private:
    void tapControl();
    void tapAnywhere();
    void tapTwice();
    void tapSeveral();
    void drag();
    void hold();
    void useTwoFingers();
    void loseFocus();
    void stall();
    void wait();

    platform::Point anyPoint();
    platform::Point controlPoint();
    void down(platform::Point point, int finger = 0);
    void tap(platform::Point point);
    void run(int frames, double frameMs = headless::Host::FRAME_MS);
    void note(std::string_view move);

    headless::Driver& game_;
    Dice& dice_;
    std::function<void()> afterFrame_;
    std::deque<std::string> moves_;
    long presses_ = 0;
    bool mayQuit_ = true;
};

}  // namespace velmora::test
