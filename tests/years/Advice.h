#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "years/Content.h"
#include "years/Levels.h"

namespace velmora::years {

/// How the Journal's lines of advice begin, the best-ranked wish first: the dream, the ambitious rung above what
/// steady work gives, the solid wish, the safe one.
inline constexpr std::array<std::string_view, 4> ADVICE = {"Vœu de rêve", "Vœu ambitieux", "Vœu solide",
                                                           "Vœu de sécurité"};

/// Whether a confirmed place wins the level: its domain and formation type have enough stars.
bool winsAt(Difficulty difficulty, const Place& place);

/// The places whose school, formation type and domain the line names as the search shows them. A formation type may
/// be named without what the search's menu adds in parentheses.
std::vector<Place> placesNamedBy(const std::vector<Place>& places, std::string_view line);

}  // namespace velmora::years
