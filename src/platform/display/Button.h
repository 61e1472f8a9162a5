#pragma once

#include "platform/display/Clip.h"

namespace platform {

/// A clip that takes the presses of all it holds, and shows its frames "up", "over" and "down" by itself.
class Button final : public Clip {
public:
    static constexpr int UP = 1;
    static constexpr int OVER = 2;
    static constexpr int DOWN = 3;

    Button();

    void showPressed(bool pressed) override;
    void showHovered(bool hovered) override;

private:
    void showState();

    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace platform
