#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/events/Listener.h"

namespace platform {
class Sprite;
}

namespace velmora {

/// A row of numbered buttons, such as `note6` to `note17`, of which one is always chosen and shows its frame 2.
class ChoiceButtons final {
public:
    /// Writes a button's number on it.
    using Caption = std::function<void(const platform::Sprite& button, int value)>;

    ChoiceButtons(std::string prefix, std::uint32_t first, std::uint32_t last, platform::EventType press);
    ChoiceButtons(const ChoiceButtons&) = delete;
    ChoiceButtons& operator=(const ChoiceButtons&) = delete;

    /// Until the player presses one, the button nearest to `preset` is the chosen one.
    void display(const platform::Sprite& window, std::uint32_t preset, const Caption& caption);
    /// Valid from the first display until `forget`.
    std::uint32_t chosen() const { return chosen_.value(); }
    void forget() { chosen_.reset(); }

private:
    std::string prefix_;
    platform::EventType press_;
    std::map<std::uint32_t, platform::Listener> onPressByValue_;
    std::optional<std::uint32_t> chosen_;
};

}  // namespace velmora
