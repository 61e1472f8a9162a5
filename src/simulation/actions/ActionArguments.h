#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace velmora {

struct CalendarEvent;

/// The argument list of one game-action request. An argument that is missing, or of another kind, reads as the
/// fallback.
class ActionArguments final {
public:
    /// A list of flags, numbers, texts, nested lists and calendar events.
    template <typename... Values>
    static ActionArguments of(Values&&... values) {
        ActionArguments arguments;
        (arguments.append(std::forward<Values>(values)), ...);
        return arguments;
    }

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void append(Number value) {
        using Stored = std::conditional_t<std::is_same_v<Number, bool>, bool, double>;
        values_.emplace_back(static_cast<Stored>(value));
    }
    void append(std::string_view text);
    void append(ActionArguments list);
    void append(std::weak_ptr<CalendarEvent> event);

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

    std::string_view text(std::size_t index, std::string_view fallback = {}) const;
    bool flag(std::size_t index, bool fallback = false) const;
    double number(std::size_t index) const;
    int integer(std::size_t index) const;
    std::uint32_t unsignedInteger(std::size_t index) const;
    ActionArguments list(std::size_t index) const;
    /// Null as well once the event has gone.
    std::shared_ptr<CalendarEvent> event(std::size_t index) const;

private:
    using List = std::shared_ptr<const ActionArguments>;
    using Value = std::variant<bool, double, std::string, List, std::weak_ptr<CalendarEvent>>;

    template <typename T>
    const T* find(std::size_t index) const {
        return index < values_.size() ? std::get_if<T>(&values_[index]) : nullptr;
    }

    std::vector<Value> values_;
};

}  // namespace velmora
