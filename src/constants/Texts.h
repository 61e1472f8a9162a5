/*
 * Ties the code to the wording kept in texts.xml, so that sentences can be edited there without
 * touching C++. Two kinds of key share this struct: ids, which pick an item, and the TAG_
 * constants, which name places inside an item's text. For the ids the value repeats the constant's
 * name, but for the tags it does not, so a tag must be looked up by its value. The strings are
 * compared by content, and an id changed here has to change in texts.xml too.
 */
#pragma once

#include <string_view>

namespace velmora {

/// The ids of the items of texts.xml, and the names of the tags that they may hold.
struct Texts {
    // Levels.
    static constexpr std::string_view LEVEL_TITLE = "LEVEL_TITLE";
    static constexpr std::string_view LEVEL_LOAD_ERROR = "LEVEL_LOAD_ERROR";

    // Grades.
    static constexpr std::string_view COMMENT_UP = "COMMENT_UP";
    static constexpr std::string_view COMMENT_UP2 = "COMMENT_UP2";
    static constexpr std::string_view COMMENT_SAME = "COMMENT_SAME";
    static constexpr std::string_view COMMENT_DOWN = "COMMENT_DOWN";
    static constexpr std::string_view COMMENT_DOWN2 = "COMMENT_DOWN2";
    // The bands of the exam grade meet at their ends: 10 stands in both this id and the next. The
    // names don't settle which comment a grade of exactly 10 gets; the code that chooses does.
    // This band spans ten points, the others two each.
    static constexpr std::string_view COMMENT_BAC_0_10 = "COMMENT_BAC_0_10";
    static constexpr std::string_view COMMENT_BAC_10_12 = "COMMENT_BAC_10_12";
    static constexpr std::string_view COMMENT_BAC_12_14 = "COMMENT_BAC_12_14";
    static constexpr std::string_view COMMENT_BAC_14_16 = "COMMENT_BAC_14_16";
    static constexpr std::string_view COMMENT_BAC_16_18 = "COMMENT_BAC_16_18";
    static constexpr std::string_view COMMENT_BAC_18_20 = "COMMENT_BAC_18_20";

    // The admission form.
    static constexpr std::string_view NO_RESULT = "NO_RESULT";
    static constexpr std::string_view NO_RESULT_LEFT = "NO_RESULT_LEFT";
    static constexpr std::string_view NEW_WISH = "NEW_WISH";
    static constexpr std::string_view WISH_EXIST = "WISH_EXIST";
    static constexpr std::string_view WISH_ATTENTION = "WISH_ATTENTION";
    static constexpr std::string_view MAX_PERMITTED_DOMAIN = "MAX_PERMITTED_DOMAIN";
    // One word apart from MAX_PERMITTED_DOMAIN, and a separate message.
    static constexpr std::string_view MAX_PERMITTED_PER_DOMAIN = "MAX_PERMITTED_PER_DOMAIN";
    static constexpr std::string_view MAX_TOTAL = "MAX_TOTAL";
    static constexpr std::string_view FORMATION_NOT_AVAILABLE_FOR_THIS_PROFILE =
        "FORMATION_NOT_AVAILABLE_FOR_THIS_PROFILE";
    static constexpr std::string_view WARNING_TITLE = "WARNING_TITLE";
    static constexpr std::string_view KVZ_CONFIRM_PANIC = "KVZ_CONFIRM_PANIC";

    // The admission phases, with a new proposal and without.
    static constexpr std::string_view VALIDATION_1 = "VALIDATION_1";
    static constexpr std::string_view VALIDATION_2 = "VALIDATION_2";
    static constexpr std::string_view VALIDATION_3 = "VALIDATION_3";
    // The numbers run parallel to the three ids above, so phase 2 picks between VALIDATION_2 and
    // VALIDATION_NONE_2. A further phase would need an id in both rows.
    static constexpr std::string_view VALIDATION_NONE_1 = "VALIDATION_NONE_1";
    static constexpr std::string_view VALIDATION_NONE_2 = "VALIDATION_NONE_2";
    static constexpr std::string_view VALIDATION_NONE_3 = "VALIDATION_NONE_3";
    static constexpr std::string_view VALIDATION_CHECK = "VALIDATION_CHECK";

    // The social network.
    static constexpr std::string_view FACEBOOK_WARNING = "FACEBOOK_WARNING";
    static constexpr std::string_view FACEBOOK_INVITE_TITLE = "FACEBOOK_INVITE_TITLE";
    static constexpr std::string_view FACEBOOK_INVITE_MESSAGE = "FACEBOOK_INVITE_MESSAGE";
    // A title and its body are separate items, here FACEBOOK_WINNING_TITLE and FACEBOOK_WINNING,
    // so they have to be fetched as a pair.
    static constexpr std::string_view FACEBOOK_WINNING_TITLE = "FACEBOOK_WINNING_TITLE";
    static constexpr std::string_view FACEBOOK_WINNING = "FACEBOOK_WINNING";
    static constexpr std::string_view FACEBOOK_LOSING_TITLE = "FACEBOOK_LOSING_TITLE";
    static constexpr std::string_view FACEBOOK_LOSING = "FACEBOOK_LOSING";
    static constexpr std::string_view FACEBOOK_POSTED = "FACEBOOK_POSTED";
    static constexpr std::string_view SCORE_SENT = "SCORE_SENT";

    // Tags.
    static constexpr std::string_view TAG_NAME = "NAME";
    static constexpr std::string_view TAG_PLACES = "PLACES";
    // Texts write DOMAIN for this tag, not SECTOR.
    static constexpr std::string_view TAG_SECTOR = "DOMAIN";
    // The FACEBOOK part belongs to the constant alone; the tag in the text is plain UNIVERSITY,
    // and FORMATION for the next one.
    static constexpr std::string_view TAG_FACEBOOK_UNIVERSITY = "UNIVERSITY";
    static constexpr std::string_view TAG_FACEBOOK_FORMATION_TYPE = "FORMATION";
    static constexpr std::string_view TAG_FILE = "FILE";
};

}  // namespace velmora
