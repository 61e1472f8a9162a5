#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "simulation/components/FormationChoice.h"

namespace velmora {

/// One wish of the admission procedure, with its rank and where it stands.
struct Wish final : ruxa::Component, FormationChoice {
    enum Status {
        UNSET,         ///< Made and not yet validated.
        VALIDATED,     ///< Waiting for the admission phases.
        AVAILABLE,     ///< The school makes a proposal.
        INDISPONIBLE,  ///< Not admissible at the last check.
        ACCEPTED,      ///< Becomes CONFIRMED at the next phase.
        ACCEPTED_BUT,  ///< Held while better-ranked wishes stay pending.
        REFUSED,
        CONFIRMED,  ///< Accepted for good.
        PANIC,      ///< The player has renounced every wish.
    };

    /// Measures of DEADLINE_WISH that scripts name in place of a status.
    static constexpr std::string_view WITH_AVAILABLE_CONFIRMED = "WITH_AVAILABLE_CONFIRMED";
    static constexpr std::string_view PLAYER_ANSWERED_PROPOSITION = "PLAYER_ANSWERED_PROPOSITION";

    /// The length of the wish list.
    static constexpr int MAX_WISHES = 5;
    static constexpr int UNRANKED = -1;

    using FormationChoice::FormationChoice;

    /// The status as level scripts spell it.
    std::string_view statusName() const {
        constexpr std::array<std::string_view, PANIC + 1> NAMES = {"UNSET",        "VALIDATED", "AVAILABLE",
                                                                   "INDISPONIBLE", "ACCEPTED",  "ACCEPTED_BUT",
                                                                   "REFUSED",      "CONFIRMED", "PANIC"};
        return NAMES[static_cast<std::size_t>(status)];
    }

    Status status = UNSET;
    int order = UNRANKED;  ///< The rank once admitted; 0 is the best.
};

}  // namespace velmora
