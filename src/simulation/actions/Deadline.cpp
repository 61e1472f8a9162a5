/*
 * Compares a measure with a scripted value and, if the comparison holds, queues the follow-up.
 * Both tests end in `settle` and differ only in how the value is read. With `first_` at 2, the
 * operator is argument 2, the value 3 and the event 6.
 */
#include "simulation/actions/Deadline.h"

#include "constants/Operators.h"
#include "simulation/components/CalendarEvent.h"

namespace velmora {

namespace {

bool holds(double measure, std::string_view operatorName, double value) {
    if (operatorName == Operators::INEQUALS) return measure != value;
    if (operatorName == Operators::EQUALS) return measure == value;
    if (operatorName == Operators::BIGGERTHAN) return measure > value;
    if (operatorName == Operators::LESSTHAN) return measure < value;
    if (operatorName == Operators::BIGGEREQUALSTHAN) return measure >= value;
    if (operatorName == Operators::LESSEQUALSTHAN) return measure <= value;
    // An unknown or missing operator never holds, so nothing is queued.
    return false;
}

}  // namespace

void Deadline::test(double measure) const {
    settle(measure, arguments_.number(first_ + VALUE));
}

void Deadline::testCount(std::uint32_t measure) const {
    settle(measure, countValue());
}

void Deadline::settle(double measure, double value) const {
    if (!holds(measure, arguments_.text(first_ + OPERATOR), value)) return;
    // The event may be absent or gone, and the follow-up is still requested. A count of 1 drops to
    // 0, which ends its firing.
    if (const auto event = arguments_.event(first_ + EVENT)) --event->nbTimesToHappen;
    queue_.requestWith(followUpId(), arguments_.list(first_ + FOLLOW_UP_ARGUMENTS));
}

}  // namespace velmora
