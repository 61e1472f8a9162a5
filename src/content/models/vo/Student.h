#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/models/vo/Item.h"

namespace velmora::vo {

/// A domain that a persona would like to study. Its id is that of a sector.
struct PreferredDomain : Item {
    const std::string& domainId() const { return id; }

    std::uint32_t nbStars = 0;
};

/// A formation type that a persona would like to follow.
struct PreferredFormationType {
    std::string formationTypeId;
    std::string label;  ///< Exactly as written.
    std::int32_t nbStars = 0;
};

struct City : Item {
    std::string region;
};

/// A persona. Its id is its name as written; it has no label.
struct Student : Item {
    std::string name;
    std::string civil;
    std::string email;
    std::string description;
    std::uint32_t note = 0;  ///< The annual note, unless the player sets another.
    std::string currentLocalization;
    std::string currentFormation;
    std::string preferredLocalization;
    std::int32_t preferredAccessibility = 0;
    std::vector<PreferredDomain> preferredDomains;
    std::vector<PreferredFormationType> preferredFormationTypes;
};

}  // namespace velmora::vo
