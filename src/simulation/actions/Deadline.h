#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulation/actions/ActionQueue.h"

namespace velmora {

/// One scripted check, shared by the ten DEADLINE actions: when the comparison holds, it lowers the count of the
/// event that fired it and requests the follow-up action. It lives for the call of one handler.
class Deadline final {
public:
    /// From `first` on, the arguments are: operator, value, follow-up id, follow-up arguments and perhaps the event.
    Deadline(ActionQueue& queue, const ActionArguments& arguments, std::size_t first)
        : queue_(queue), arguments_(arguments), first_(first) {}

    void test(double measure) const;
    /// For wishes and stars, whose value is first stored as an unsigned 32-bit integer.
    void testCount(std::uint32_t measure) const;

    std::uint32_t countValue() const { return arguments_.unsignedInteger(first_ + VALUE); }
    std::string_view followUpId() const { return arguments_.text(first_ + FOLLOW_UP_ID); }

private:
    enum Offset : std::size_t { OPERATOR, VALUE, FOLLOW_UP_ID, FOLLOW_UP_ARGUMENTS, EVENT };

    void settle(double measure, double value) const;

    ActionQueue& queue_;
    const ActionArguments& arguments_;
    std::size_t first_;
};

}  // namespace velmora
