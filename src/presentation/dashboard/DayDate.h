#pragma once

#include <cstdint>
#include <string>

namespace velmora {

/// A day of the year as the dashboard writes it, at thirty days a month from the first of September: day 75 is
/// "15 Novembre", day 330 "1 Août" and day 360 "1 Septembre" again. The texts of the level scripts date their days by
/// the same rule.
std::string dateOfDay(std::uint32_t day);

}  // namespace velmora
