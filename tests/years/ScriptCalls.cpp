/*
 * Flattens the calendar events of a script into a list of calls, in document order. Each event
 * holds one flat run of params: an action takes its share from the front, and after a deadline the
 * next param names the follow-up action. That follow-up becomes a call of its own, with the days
 * of the same event.
 */
#include "years/ScriptCalls.h"

#include <stdexcept>

#include "util/utils.h"

namespace velmora::years {

namespace {

std::size_t paramCount(const ScriptAction& action) {
    // A deadline is followed by an operator and a value, hence the 2: with one plain param
    // declared, it takes 3 texts.
    std::size_t count = action.kind == ScriptAction::EFFECT ? 0 : 2;
    for (const Param param : action.params) count += param == Param::NONE ? 0 : param == Param::VALUE_CHANGE ? 4 : 1;
    return count;
}

void appendCalls(const platform::XmlElement& event, std::vector<ScriptCall>& calls) {
    const auto params = event.childrenNamed("param");
    std::size_t next = 0;
    const ScriptAction* action = findScriptAction(event.attribute("gameActionId"));
    while (action) {
        ScriptCall call{.action = action,
                        .firstDay = utils::stringToInt(event.attribute("dayToStart")),
                        .lastDay = utils::stringToInt(event.attribute("dayToFinish")),
                        .params = {}};
        while (call.params.size() < paramCount(*action)) call.params.push_back(params.at(next++)->text);
        calls.push_back(call);
        action = action->kind == ScriptAction::EFFECT ? nullptr : findScriptAction(params.at(next++)->text);
    }
    if (next < params.size()) throw std::runtime_error("nothing reads the param '" + params[next]->text + "'");
}

}  // namespace

std::vector<ScriptCall> callsOf(const platform::XmlElement& script) {
    std::vector<ScriptCall> calls;
    for (const auto* calendar : script.childrenNamed("calendar")) {
        for (const auto* event : calendar->childrenNamed("calendarEvent")) appendCalls(*event, calls);
    }
    return calls;
}

}  // namespace velmora::years
