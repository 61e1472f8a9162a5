#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace velmora {

/// Words for the player: a pop-up, whose type is the name of the state that shows it, or a speech bubble.
struct Message final : ruxa::Component {
    static constexpr std::string_view MESSAGE = "MESSAGE";
    static constexpr std::string_view KVZ_MESSAGE = "KVZ_MESSAGE";
    static constexpr std::string_view SEMESTER_MESSAGE = "SEMESTER_MESSAGE";
    static constexpr std::string_view BULLE = "BULLE";

    /// The type that a request for a message names; naming none is asking for a MESSAGE.
    static constexpr std::string_view typeAskedFor(std::string_view named) { return named.empty() ? MESSAGE : named; }

    explicit Message(std::string_view words, std::string_view kind = MESSAGE, std::uint32_t tint = 0)
        : text(words), type(kind), color(tint) {}

    std::string text;
    std::string type;
    std::uint32_t color;   ///< The pop-up's tint; 0 for none.
    std::string priority;  ///< Bubbles only: a `BullePriority`.
};

}  // namespace velmora
