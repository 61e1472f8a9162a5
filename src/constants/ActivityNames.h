#pragma once

#include <string_view>

namespace velmora {

/// The activities that the rules look up by name.
struct ActivityNames {
    static constexpr std::string_view COURS = "Cours";
    static constexpr std::string_view REVISION = "Réviser";
    static constexpr std::string_view DOSSIER = "Dossier";
};

}  // namespace velmora
