#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/host/Host.h"
#include "backends/headless/host/Tree.h"
#include "backends/headless/playtest/GameState.h"

namespace velmora::headless {

/// The real game on the headless host. Through it one can do what a player can, and look.
class Driver : public Host {
public:
    /// Goes through the start-up, in no time. Whether it succeeded is for failure() to tell.
    explicit Driver(HostOptions options = {});
    ~Driver();

    Velmora& app() { return *app_; }
    /// Why the game could not start or had to stop; nothing while it runs.
    std::optional<std::string> failure() const;

    GameState state() const { return GameState::of(*app_); }
    const std::string& topState() const;
    /// Between two screens, when presses are ignored, no object has a point to press.
    std::vector<TreeObject> tree();

    /// The topmost visible object whose path ends with these names, such as "window/nextButton"; null when none does.
    std::shared_ptr<platform::DisplayObject> find(std::string_view pathEnd);
    /// Taps that object. False when it is not there, or no press can reach it.
    [[nodiscard]] bool press(std::string_view pathEnd);
    /// The text of that field; empty when it is not there.
    std::string text(std::string_view pathEnd);

private:
    std::unique_ptr<Velmora> app_;
};

}  // namespace velmora::headless
