/*
 * Stores loosely typed action arguments and reads them back by index. Each reader goes through
 * `find`, which yields null for a bad index or another kind, so reading does not throw for a
 * mismatch.
 */
#include "simulation/actions/ActionArguments.h"

#include <utility>

#include "platform/core/Numbers.h"

namespace velmora {

void ActionArguments::append(std::string_view text) {
    values_.emplace_back(std::string(text));
}

void ActionArguments::append(ActionArguments list) {
    // Held by pointer because a variant cannot contain the class still being defined; copies of
    // the outer list share this constant one.
    values_.emplace_back(std::make_shared<const ActionArguments>(std::move(list)));
}

void ActionArguments::append(std::weak_ptr<CalendarEvent> event) {
    values_.emplace_back(std::move(event));
}

std::string_view ActionArguments::text(std::size_t index, std::string_view fallback) const {
    const auto* value = find<std::string>(index);
    // The view points into the stored string, so it must not outlive this list.
    return value ? std::string_view(*value) : fallback;
}

bool ActionArguments::flag(std::size_t index, bool fallback) const {
    const auto* value = find<bool>(index);
    return value ? *value : fallback;
}

double ActionArguments::number(std::size_t index) const {
    const auto* value = find<double>(index);
    // A flag reads as 1 or 0, and a text as 0. The reverse does not hold: `flag` on a stored 1.0
    // gives its fallback.
    return value ? *value : static_cast<double>(flag(index));
}

int ActionArguments::integer(std::size_t index) const {
    return platform::toInt32(number(index));
}

std::uint32_t ActionArguments::unsignedInteger(std::size_t index) const {
    return platform::toUint32(number(index));
}

ActionArguments ActionArguments::list(std::size_t index) const {
    const auto* value = find<List>(index);
    return value ? **value : ActionArguments();
}

std::shared_ptr<CalendarEvent> ActionArguments::event(std::size_t index) const {
    const auto* value = find<std::weak_ptr<CalendarEvent>>(index);
    return value ? value->lock() : nullptr;
}

}  // namespace velmora
