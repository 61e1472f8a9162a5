#pragma once

#include <array>
#include <string_view>

namespace velmora {

class ActionArguments;

/// How one `param` of a script becomes an argument.
enum class Param {
    NONE,
    TEXT,            ///< Required.
    OPTIONAL_TEXT,   ///< Empty when absent.
    NUMBER,          ///< 0 when absent.
    INTEGER,         ///< 0 when absent.
    FLAG,            ///< True when absent.
    ACTIVITY,        ///< A required name, which becomes the activity's id.
    CATEGORY,        ///< A required name, which becomes the category's id.
    CATEGORY_COLOR,  ///< A category's name, which becomes its colour.
    VALUE_CHANGE,    ///< Four params: component class, property, operation, value.
};

/// A game action that level scripts may name, and the params that it takes.
struct ScriptAction {
    enum Kind {
        EFFECT,
        DEADLINE,          ///< Its params are followed by: operator, value, follow-up action, that action's params.
        COUNTED_DEADLINE,  ///< A deadline that lowers the count of its event each time it holds.
    };

    std::string_view id;
    std::array<Param, 4> params{};
    Kind kind = EFFECT;
};

/// Null for an action that scripts may not name.
const ScriptAction* findScriptAction(std::string_view id);

/// Whether an event of that action, with the arguments read from its script, requests `wanted`: itself, or as the
/// follow-up of its deadlines once they hold.
bool mayRequest(std::string_view actionId, const ActionArguments& arguments, std::string_view wanted);

}  // namespace velmora
