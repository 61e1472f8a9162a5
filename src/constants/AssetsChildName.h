/*
 * Names the buttons by the exact text of their instance names, so a value here has to change
 * together with the symbol that bears it.
 */
#pragma once

#include <string_view>

namespace velmora {

/// The instance names of the admission form's buttons.
struct AssetsChildName {
    static constexpr std::string_view BUTTON_ACCEPT = "btn_accept";
    // The capital B counts, since string views compare case by case; this is a different button
    // from btn_accept, whose name it begins with.
    static constexpr std::string_view BUTTON_ACCEPT_BUT = "btn_acceptBut";
    static constexpr std::string_view BUTTON_CLOSE = "btn_close";
    static constexpr std::string_view BUTTON_DELETE = "btn_delete";
    static constexpr std::string_view BUTTON_DETAILS = "btn_details";
    static constexpr std::string_view BUTTON_OK = "btn_ok";
    static constexpr std::string_view BUTTON_REFUSE = "btn_refuse";
    static constexpr std::string_view BUTTON_SEARCH = "btn_search";
    static constexpr std::string_view BUTTON_CONSEIL = "btn_conseil";
    static constexpr std::string_view BUTTON_SELECT = "btn_select";
    static constexpr std::string_view BUTTON_VALIDATE = "btn_validate";
};

}  // namespace velmora
