#pragma once

#include <string_view>

namespace ruxa {
class Entity;
}

namespace velmora {

/// One of the values of an activity that CHANGE_ACTIVITY_VALUE may change.
struct ActivityProperty {
    /// How a script's value becomes the component's.
    enum Unit { PER_DAY, DAYS, FLAG };

    /// Null when there is none.
    static const ActivityProperty* find(std::string_view componentClass, std::string_view name);
    static const ActivityProperty* findInScript(std::string_view componentClass, std::string_view scriptName);
    static bool isChangeable(std::string_view componentClass);

    /// The script's number in the component's unit. A factor has no unit, and stays as it is.
    double convert(std::string_view operation, double scriptValue) const;

    std::string_view componentClass;
    std::string_view scriptName;
    std::string_view name;
    Unit unit;
    /// Changes nothing for an unknown operation, an activity without the component, or a result that is not finite.
    void (*change)(const ruxa::Entity& activity, std::string_view operation, double value);
};

}  // namespace velmora
