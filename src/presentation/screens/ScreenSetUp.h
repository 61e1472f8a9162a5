#pragma once

namespace velmora {

class Game;
class Gui;
class ScreenWiring;

/// What some screens need besides the rows of the wiring table.
class ScreenSetUp {
public:
    ScreenSetUp() = default;
    ScreenSetUp(const ScreenSetUp&) = delete;
    ScreenSetUp& operator=(const ScreenSetUp&) = delete;
    virtual ~ScreenSetUp() = default;

    /// Called for every screen, once it is shown and before it is painted.
    virtual void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) = 0;
    /// Called on every frame.
    virtual void update() {}
};

}  // namespace velmora
