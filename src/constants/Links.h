#pragma once

#include <string_view>

namespace velmora {

/// The ids of the items of texts.xml that hold web addresses.
struct Links {
    /// The browser window that links open in: a new one.
    static constexpr std::string_view HOW = "_blank";

    static constexpr std::string_view LINK_VELMORA = "LINK_VELMORA";
    static constexpr std::string_view LINK_VELMORA_MOBILE = "LINK_VELMORA_MOBILE";
    static constexpr std::string_view LINK_LITTERAIRE = "LINK_LITTERAIRE";
    static constexpr std::string_view LINK_SCIENTIFIQUE = "LINK_SCIENTIFIQUE";
    static constexpr std::string_view LINK_PRO = "LINK_PRO";
    static constexpr std::string_view LINK_ECONOMIQUE = "LINK_ECONOMIQUE";
    static constexpr std::string_view LINK_ORIENTATION = "LINK_ORIENTATION";
    static constexpr std::string_view LINK_PROCEDURE_KVZ = "LINK_PROCEDURE_KVZ";
    static constexpr std::string_view LINK_TESSALINE = "LINK_TESSALINE";
    static constexpr std::string_view LINK_CONSEIL = "LINK_CONSEIL";

    static constexpr std::string_view FACEBOOK_ICON = "FACEBOOK_ICON";
    static constexpr std::string_view FACEBOOK_POST_LINK = "FACEBOOK_POST_LINK";
    static constexpr std::string_view FACEBOOK_REDIRECT = "FACEBOOK_REDIRECT";
};

}  // namespace velmora
