/*
 * Changes a numeric or boolean field of an activity's component, chosen at run time by names. A
 * table row ties the class and field names to a unit and to a function that writes the field. A
 * caller finds the row, turns the script's number into the field's unit with `convert`, then
 * passes the result to `change`, which does no conversion itself.
 */
#include "simulation/script/ActivityProperty.h"

#include <cmath>

#include "constants/TimeManagement.h"
#include "ruxa/Entity.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Modifiers.h"

namespace velmora {

namespace {

constexpr std::string_view ASSIGN = "ASSIGN";
constexpr std::string_view ADDITION = "ADDITION";
constexpr std::string_view MULTIPLY = "MULTIPLY";

double apply(double current, std::string_view operation, double value) {
    if (operation == ASSIGN) return value;
    if (operation == ADDITION) return current + value;
    if (operation == MULTIPLY) return current * value;
    return current;
}

// The field is a template argument, so every instance has the same plain signature and fits the
// table's function pointer.
template <typename Component, typename Value, Value Component::*field>
void change(const ruxa::Entity& activity, std::string_view operation, double value) {
    auto* component = activity.getComponent<Component>();
    if (!component) return;
    const double result = apply(component->*field, operation, value);
    // A result that overflows or is not a number leaves the old value in place. For a bool field,
    // any result but 0 becomes true: adding 1 to false sets it, multiplying by 0 clears it.
    if (std::isfinite(result)) component->*field = static_cast<Value>(result);
}

constexpr ActivityProperty PROPERTIES[] = {
    {"EnergyModifier", "energyPerDay", "energyPerMs", ActivityProperty::PER_DAY,
     change<EnergyModifier, double, &EnergyModifier::energyPerMs>},
    {"MoodModifier", "moodPerDay", "moodPerMs", ActivityProperty::PER_DAY,
     change<MoodModifier, double, &MoodModifier::moodPerMs>},
    {"Completion", "requiredNbDays", "msToComplete", ActivityProperty::DAYS,
     change<Completion, double, &Completion::msToComplete>},
    {"Completion", "autoReset", "autoReset", ActivityProperty::FLAG, change<Completion, bool, &Completion::autoReset>},
    {"Completion", "average", "average", ActivityProperty::FLAG, change<Completion, bool, &Completion::average>},
};

const ActivityProperty* findBy(std::string_view componentClass, std::string_view ActivityProperty::*key,
                               std::string_view wanted) {
    for (const ActivityProperty& property : PROPERTIES) {
        if (property.componentClass == componentClass && property.*key == wanted) return &property;
    }
    return nullptr;
}

}  // namespace

const ActivityProperty* ActivityProperty::find(std::string_view componentClass, std::string_view name) {
    return findBy(componentClass, &ActivityProperty::name, name);
}

const ActivityProperty* ActivityProperty::findInScript(std::string_view componentClass, std::string_view scriptName) {
    return findBy(componentClass, &ActivityProperty::scriptName, scriptName);
}

bool ActivityProperty::isChangeable(std::string_view componentClass) {
    // The class name serves as its own key, so the first row of that class matches.
    return findBy(componentClass, &ActivityProperty::componentClass, componentClass) != nullptr;
}

double ActivityProperty::convert(std::string_view operation, double scriptValue) const {
    // A factor must not be scaled: multiplying by 2 doubles a rate whether it is per day or per
    // millisecond, while an assigned or added amount has to be converted.
    if (operation != ASSIGN && operation != ADDITION) return scriptValue;
    if (unit == PER_DAY) return scriptValue / TimeManagement::MS_PER_DAY;
    return unit == DAYS ? scriptValue * TimeManagement::MS_PER_DAY : scriptValue;
}

}  // namespace velmora
