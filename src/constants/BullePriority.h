#pragma once

#include <string_view>

namespace velmora {

/// The priorities of speech bubbles. An important one is also written in the dashboard's log.
struct BullePriority {
    static constexpr std::string_view NORMAL = "NORMAL";
    static constexpr std::string_view IMPORTANT = "IMPORTANT";
};

}  // namespace velmora
