/*
 * Gives C++ names to the words by which level scripts request an action, so that code and data
 * meet on the same text. The values are plain string views compared by content, with case and
 * every letter counting. Renaming a constant touches only C++, whereas altering its value cuts off
 * the scripts that use the old word. As nothing here lists or numbers the ids, a new one has to be
 * added to the code that handles it as well.
 */
#pragma once

#include <string_view>

namespace velmora {

/// The ids of the game actions, as level scripts spell them.
struct GameActions {
    // The state stack.
    static constexpr std::string_view CHANGE_GAME_STATE = "CHANGE_GAME_STATE";
    static constexpr std::string_view PUSH_GAME_STATE = "PUSH_GAME_STATE";
    static constexpr std::string_view POP_GAME_STATE = "POP_GAME_STATE";
    static constexpr std::string_view RESET_GAME_STATE = "RESET_GAME_STATE";
    // This id and the next lack the _GAME_STATE ending of their neighbours, so that ending can't
    // be used to recognise the group.
    static constexpr std::string_view NOTES = "NOTES";
    static constexpr std::string_view RESULTS = "RESULTS";

    // Activities.
    static constexpr std::string_view CHANGE_ACTIVITY = "CHANGE_ACTIVITY";
    static constexpr std::string_view LAUNCH_ACTIVITY = "LAUNCH_ACTIVITY";
    static constexpr std::string_view ENABLE_ACTIVITY = "ENABLE_ACTIVITY";
    // Differs from ENABLE_ACTIVITY in its first letter alone, which is easy to misread in a
    // script.
    static constexpr std::string_view UNABLE_ACTIVITY = "UNABLE_ACTIVITY";
    static constexpr std::string_view RESET_ACTIVITY = "RESET_ACTIVITY";
    // CHANGE_ACTIVITY is a prefix of this id and of the next, so ids must be matched whole, not by
    // how they begin.
    static constexpr std::string_view CHANGE_ACTIVITY_VISIBILITY = "CHANGE_ACTIVITY_VISIBILITY";
    static constexpr std::string_view CHANGE_ACTIVITY_VALUE = "CHANGE_ACTIVITY_VALUE";
    // Scripts have to use exactly this spelling, with a T after HIGH.
    static constexpr std::string_view HIGHTLIGHT_ACTIVITY = "HIGHTLIGHT_ACTIVITY";

    // Tests that request another action when they hold.
    static constexpr std::string_view DEADLINE_ACTIVITY = "DEADLINE_ACTIVITY";
    static constexpr std::string_view DEADLINE_CATEGORY = "DEADLINE_CATEGORY";
    // The comparisons come from Operators, with the measured value on the left: energy 15 tested
    // by LESSTHAN against 20 holds, while 20 against 20 does not.
    static constexpr std::string_view DEADLINE_ENERGY = "DEADLINE_ENERGY";
    static constexpr std::string_view DEADLINE_MOOD = "DEADLINE_MOOD";
    static constexpr std::string_view DEADLINE_SEMESTER_NOTE = "DEADLINE_SEMESTER_NOTE";
    static constexpr std::string_view DEADLINE_BAC_NOTE = "DEADLINE_BAC_NOTE";
    static constexpr std::string_view DEADLINE_DOMAIN_STARS = "DEADLINE_DOMAIN_STARS";
    static constexpr std::string_view DEADLINE_FORMATION_TYPE_STARS = "DEADLINE_FORMATION_TYPE_STARS";
    static constexpr std::string_view DEADLINE_WISH = "DEADLINE_WISH";
    // A separate id, not DEADLINE_WISH with an argument.
    static constexpr std::string_view DEADLINE_WISH2 = "DEADLINE_WISH2";

    // The admission procedure.
    static constexpr std::string_view KVZ_CLOSE_WISH = "KVZ_CLOSE_WISH";
    static constexpr std::string_view KVZ_CLOSE_ORDERING = "KVZ_CLOSE_ORDERING";
    static constexpr std::string_view VALIDATION = "VALIDATION";
    static constexpr std::string_view SKIP_VALIDATION = "SKIP_VALIDATION";
    static constexpr std::string_view KVZ_VALIDATE_ACCEPTED_BUT = "KVZ_VALIDATE_ACCEPTED_BUT";
    static constexpr std::string_view KVZ_CLOSE_VALIDATION = "KVZ_CLOSE_VALIDATION";

    // The end of a level.
    static constexpr std::string_view LEVEL_END = "LEVEL_END";
    static constexpr std::string_view SET_DOMAIN_FEEDBACK = "SET_DOMAIN_FEEDBACK";
    static constexpr std::string_view SET_FORMATION_TYPE_FEEDBACK = "SET_FORMATION_TYPE_FEEDBACK";

    // Words for the player.
    static constexpr std::string_view CREATE_BULLE = "CREATE_BULLE";
    static constexpr std::string_view CREATE_MESSAGE = "CREATE_MESSAGE";
    static constexpr std::string_view CREATE_NEW_SEMESTER_MESSAGE = "CREATE_NEW_SEMESTER_MESSAGE";
    static constexpr std::string_view CREATE_TUTO_MESSAGE = "CREATE_TUTO_MESSAGE";

    // The checklist.
    static constexpr std::string_view ADD_CHECKLIST_EVENT = "ADD_CHECKLIST_EVENT";
    static constexpr std::string_view VALIDATE_CHECKLIST_EVENT = "VALIDATE_CHECKLIST_EVENT";
    static constexpr std::string_view CHECKLIST_EVENT_START = "CHECKLIST_EVENT_START";
    // Sounds::SOUND_CHECKLIST_WARNING has the same text, so the string alone doesn't tell an
    // action from a sound.
    static constexpr std::string_view CHECKLIST_WARNING = "CHECKLIST_WARNING";
    static constexpr std::string_view CHECKLIST_MISSED = "CHECKLIST_MISSED";
    static constexpr std::string_view PURGE_CHECKLIST = "PURGE_CHECKLIST";

    // Sound.
    static constexpr std::string_view PLAY_SOUND = "PLAY_SOUND";
};

}  // namespace velmora
