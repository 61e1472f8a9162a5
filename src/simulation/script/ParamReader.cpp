/*
 * Turns the params of one calendar event, in document order, into the typed arguments of its
 * action. The action's table row says which conversions to run, and each conversion takes its
 * params through one cursor that only moves forward. A deadline carries a second action, so
 * extractParams and convertTest call each other, and the nested call goes on where the cursor
 * stands. The cursor and the deadline count are not rewound, so a reader serves one event, once.
 */
#include "simulation/script/ParamReader.h"

#include <stdexcept>

#include "platform/core/Xml.h"
#include "simulation/script/ActivityProperty.h"
#include "util/Log.h"
#include "util/utils.h"

namespace velmora {

namespace {

template <typename Value>
Value valueOf(const ScriptNames::Table<Value>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? 0 : found->second;
}

/// The class without its package; empty when it is of another package.
std::string_view shortClassName(std::string_view qualified) {
    // Both separators are accepted, so "components.domain::Mood" and "components.domain.Mood" both
    // give "Mood". The result is a view into the argument's text.
    for (const std::string_view package : {"components.domain.", "components.domain::"}) {
        if (qualified.starts_with(package)) return qualified.substr(package.size());
    }
    return {};
}

}  // namespace

// The event and the names are held by reference and must outlive the reader; the path is copied.
ParamReader::ParamReader(const platform::XmlElement& event, const ScriptNames& names, std::string_view scriptPath)
    : params_(event.childrenNamed("param")), event_(event), names_(names), scriptPath_(scriptPath) {}

ActionArguments ParamReader::extractParams(std::string_view actionId) {
    const ScriptAction* action = findScriptAction(actionId);
    if (!action) fail("GameAction '" + std::string(actionId) + "' does not exist");

    ActionArguments arguments;
    // The array has four slots whatever the action takes; unused ones are NONE and use up no
    // param.
    for (const Param param : action->params) convert(param, arguments);
    // The test must come after the action's own params, because mayRequest looks for the follow-up
    // in the last two arguments.
    if (action->kind != ScriptAction::EFFECT) convertTest(arguments);
    return arguments;
}

void ParamReader::convert(Param param, ActionArguments& arguments) {
    switch (param) {
        case Param::NONE: return;
        case Param::TEXT: return arguments.append(takeRequired());
        case Param::OPTIONAL_TEXT: return arguments.append(takeOptional());
        case Param::NUMBER: return arguments.append(utils::stringToNumber(takeOptional()));
        case Param::INTEGER: return arguments.append(utils::stringToInt(takeOptional()));
        case Param::FLAG: return arguments.append(utils::stringToBoolean(takeOptional()));
        case Param::ACTIVITY: return arguments.append(valueOf(names_.activityIds, takeRequired()));
        case Param::CATEGORY: return arguments.append(valueOf(names_.categoryIds, takeRequired()));
        case Param::CATEGORY_COLOR: return arguments.append(valueOf(names_.categoryColors, takeOptional()));
        case Param::VALUE_CHANGE: return convertValueChange(arguments);
    }
}

// Appends class, property, operation and value, in the order in which changeActivityValue takes
// them after the id. The property goes in under `property->name`, not under the name that the
// script used.
void ParamReader::convertValueChange(ActionArguments& arguments) {
    const std::string_view qualifiedClass = takeRequired();
    const std::string componentClass(shortClassName(qualifiedClass));
    if (!ActivityProperty::isChangeable(componentClass)) {
        fail("'" + std::string(qualifiedClass) + "' is not a component class that a script may change");
    }
    const std::string scriptName(takeRequired());
    const ActivityProperty* property = ActivityProperty::findInScript(componentClass, scriptName);
    if (!property) {
        throw std::runtime_error("La propriété '" + scriptName + "' n'existe pas dans le component '[class " +
                                 componentClass + "]'." + scriptPath_);
    }
    const std::string_view operation = takeRequired();
    arguments.append(componentClass);
    arguments.append(property->name);
    arguments.append(operation);
    // A flag is read as a boolean whatever the operation; a numeric value is converted with regard
    // to it.
    if (property->unit == ActivityProperty::FLAG) {
        convert(Param::FLAG, arguments);
    } else {
        arguments.append(property->convert(operation, utils::stringToNumber(takeOptional())));
    }
}

void ParamReader::convertTest(ActionArguments& arguments) {
    // The count runs through the whole recursion: 64 deadlines pass and the 65th throws, which
    // bounds the depth of the nested calls.
    if (++deadlines_ > MAX_CHAINED_DEADLINES) fail("too many deadlines follow one another in one event");
    convert(Param::TEXT, arguments);
    convert(Param::NUMBER, arguments);
    const std::string_view followUpId = takeRequired();
    arguments.append(followUpId);
    // The follow-up's arguments go in as one nested list. An energy deadline with the params "<",
    // "20", a sound action's id and "ding" gives four arguments: "<", 20, the id and the list
    // holding "ding".
    arguments.append(extractParams(followUpId));
}

// Only the presence of the param is checked; one that is there but empty passes.
std::string_view ParamReader::takeRequired() {
    if (next_ >= params_.size()) {
        fail("the event '" + std::string(event_.attribute("gameActionId")) + "' of day " +
             std::to_string(utils::stringToInt(event_.attribute("dayToStart"))) + " lacks a param");
    }
    return takeOptional();
}

// Past the last param the cursor stays put and the view is empty. Otherwise the view points into
// the XML element, so it is valid only as long as the event.
std::string_view ParamReader::takeOptional() {
    return next_ < params_.size() ? std::string_view(params_[next_++]->text) : std::string_view();
}

void ParamReader::fail(const std::string& reason) const {
    const std::string message = "Error: " + reason + ". In GameLevel parsing: " + scriptPath_;
    Log::d(this, message);
    throw std::runtime_error(message);
}

}  // namespace velmora
