#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Xml.h"
#include "simulation/script/ScriptActions.h"

namespace velmora::years {

/// One action that a script may request, directly or as the follow-up of a deadline, with its params as written.
struct ScriptCall {
    const ScriptAction* action = nullptr;
    int firstDay = 0;
    int lastDay = 0;
    /// Those of a deadline end with its operator and its value.
    std::vector<std::string> params;

    bool is(std::string_view actionId) const { return action->id == actionId; }
    bool mayFallOn(int day) const { return firstDay <= day && day <= lastDay; }
};

/// The calls of a script that the parser accepts. Unlike the parser, it keeps the names, and throws when an event has
/// params too few or too many.
std::vector<ScriptCall> callsOf(const platform::XmlElement& script);

}  // namespace velmora::years
