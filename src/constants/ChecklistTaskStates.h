/*
 * Represents a task's state as text, so states compare by content and the compiler can't tell a
 * state from another string.
 */
#pragma once

#include <string_view>

namespace velmora {

/// The states of a checklist's task.
struct ChecklistTaskStates {
    static constexpr std::string_view STATE_NORMAL = "STATE_NORMAL";
    static constexpr std::string_view STATE_VALIDATED = "STATE_VALIDATED";
    static constexpr std::string_view STATE_ALERT = "STATE_ALERT";
    static constexpr std::string_view STATE_MISSED = "STATE_MISSED";
    static constexpr std::string_view STATE_DELETED = "STATE_DELETED";
};

}  // namespace velmora
