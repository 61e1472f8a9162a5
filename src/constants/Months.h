#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

/// The months of the school year.
struct Months {
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr std::array<std::string_view, 11> NAMES = {"Septembre", "Octobre", "Novembre", "Décembre",
                                                               "Janvier",   "Février", "Mars",     "Avril",
                                                               "Mai",       "Juin",    "Juillet"};

    /// Counts from 0; empty for a month outside the school year.
    static constexpr std::string_view name(std::int64_t month) {
        return month >= 0 && month < std::ssize(NAMES) ? NAMES[static_cast<std::size_t>(month)] : std::string_view{};
    }
};

}  // namespace velmora
