#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

/// The months of the calendar, from the start of the school year.
struct Months {
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr std::array<std::string_view, 12> NAMES = {"Septembre", "Octobre", "Novembre", "Décembre",
                                                               "Janvier",   "Février", "Mars",     "Avril",
                                                               "Mai",       "Juin",    "Juillet",  "Août"};

    /// Counts from 0. The school year ends in July, and a later month is the summer's or that of a later year.
    static constexpr std::string_view name(std::uint64_t month) { return NAMES[month % NAMES.size()]; }
};

}  // namespace velmora
