/*
 * Holds the signatures of the actions that level scripts may name, and answers questions about
 * them. ParamReader follows a row to convert params, and CalendarSystem uses its kind to tell
 * counted deadlines from other actions. The search for a wanted action relies on the argument
 * layout that ParamReader builds, so the two must change together.
 */
#include "simulation/script/ScriptActions.h"

#include "constants/GameActions.h"
#include "simulation/actions/ActionArguments.h"

namespace velmora {

namespace {

// A row without params takes none, and one without a kind is an EFFECT. Params stand in the order
// in which the script gives them. A deadline lists only those before its operator, since
// ParamReader::convertTest reads the rest.
constexpr ScriptAction SCRIPT_ACTIONS[] = {
    {GameActions::NOTES},
    {GameActions::RESULTS},
    {GameActions::VALIDATION},
    {GameActions::SKIP_VALIDATION},
    {GameActions::KVZ_CLOSE_ORDERING},
    {GameActions::KVZ_CLOSE_WISH},
    {GameActions::KVZ_VALIDATE_ACCEPTED_BUT},
    {GameActions::KVZ_CLOSE_VALIDATION},
    {GameActions::PLAY_SOUND, {Param::TEXT}},
    {GameActions::LEVEL_END, {Param::FLAG, Param::TEXT}},
    {GameActions::SET_DOMAIN_FEEDBACK, {Param::TEXT}},
    {GameActions::SET_FORMATION_TYPE_FEEDBACK, {Param::TEXT}},
    {GameActions::CREATE_NEW_SEMESTER_MESSAGE, {Param::TEXT}},
    {GameActions::CREATE_TUTO_MESSAGE, {Param::TEXT, Param::TEXT}},
    {GameActions::CREATE_MESSAGE, {Param::TEXT, Param::CATEGORY_COLOR}},
    {GameActions::CREATE_BULLE, {Param::TEXT, Param::NUMBER, Param::TEXT}},
    {GameActions::ADD_CHECKLIST_EVENT, {Param::TEXT, Param::NUMBER, Param::NUMBER, Param::OPTIONAL_TEXT}},
    {GameActions::VALIDATE_CHECKLIST_EVENT, {Param::TEXT}},
    {GameActions::PURGE_CHECKLIST, {Param::INTEGER}},
    {GameActions::LAUNCH_ACTIVITY, {Param::ACTIVITY}},
    {GameActions::ENABLE_ACTIVITY, {Param::ACTIVITY}},
    {GameActions::UNABLE_ACTIVITY, {Param::ACTIVITY}},
    {GameActions::RESET_ACTIVITY, {Param::ACTIVITY}},
    {GameActions::HIGHTLIGHT_ACTIVITY, {Param::ACTIVITY}},
    {GameActions::CHANGE_ACTIVITY_VISIBILITY, {Param::ACTIVITY, Param::FLAG}},
    {GameActions::CHANGE_ACTIVITY_VALUE, {Param::ACTIVITY, Param::VALUE_CHANGE}},
    {GameActions::DEADLINE_ACTIVITY, {Param::ACTIVITY}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_CATEGORY, {Param::CATEGORY}, ScriptAction::DEADLINE},
    {GameActions::DEADLINE_WISH, {Param::TEXT}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_WISH2, {Param::TEXT}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_ENERGY, {}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_MOOD, {}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_SEMESTER_NOTE, {}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_BAC_NOTE, {}, ScriptAction::COUNTED_DEADLINE},
    {GameActions::DEADLINE_DOMAIN_STARS, {}, ScriptAction::DEADLINE},
    {GameActions::DEADLINE_FORMATION_TYPE_STARS, {}, ScriptAction::DEADLINE},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid and nobody has to free it.
const ScriptAction* findScriptAction(std::string_view id) {
    for (const ScriptAction& action : SCRIPT_ACTIONS) {
        if (action.id == id) return &action;
    }
    return nullptr;
}

// Follows the chain of deadlines one link per call until an id matches or an action that is no
// deadline ends it. The arguments must be as read from the script, with nothing appended after the
// follow-up.
bool mayRequest(std::string_view actionId, const ActionArguments& arguments, std::string_view wanted) {
    if (actionId == wanted) return true;
    const ScriptAction* action = findScriptAction(actionId);
    constexpr std::size_t FOLLOW_UP = 2;  // A deadline's arguments end with its follow-up's id and arguments.
    // The size test also keeps the unsigned subtraction below from wrapping around.
    if (!action || action->kind == ScriptAction::EFFECT || arguments.size() < FOLLOW_UP) return false;
    // For an activity deadline the arguments are id, operator, value, follow-up id and follow-up
    // list: the size is 5, so the id is at 3 and the list at 4.
    const std::size_t followUp = arguments.size() - FOLLOW_UP;
    return mayRequest(arguments.text(followUp), arguments.list(followUp + 1), wanted);
}

}  // namespace velmora
