#pragma once

#include <cstdint>
#include <string>

#include "content/models/vo/Item.h"

namespace velmora::vo {

/// A school. Its id is its name in lower case.
struct University : Item {
    std::string type;      ///< Public or private.
    std::string campus;    ///< Boarding arrangements.
    std::string facebook;  ///< Names the school inside a sentence.
    std::string category;  ///< The kind of school.
    std::string region;    ///< A letter, a dash and the region's name.
    std::int32_t accessibility = 0;
    std::int32_t requiredNote = 0;  ///< The note that admission takes; 0 admits everyone.
    double x = 0;                   ///< On the map.
    double y = 0;
};

/// A kind of course, such as a BTS. Its id is its name in lower case.
struct FormationType : Item {
    std::string description;
    std::string selection;
    std::string facebook;  ///< Names the formation inside a sentence.
    std::string search;    ///< The name under which it is searched.
    std::int32_t places = 0;
};

/// A field of study, which the player knows as a domain. Its id is its name in lower case.
struct Sector : Item {};

/// Says that a school offers a formation type in a sector.
struct UniversityFormation {
    std::string universityId;
    std::string formationTypeId;
    std::string sectorId;
    std::string description;
};

/// Says that a baccalaureate admits a formation type.
struct FormationBac {
    std::string bacId;
    std::string formationTypeId;

    bool operator==(const FormationBac&) const = default;
};

}  // namespace velmora::vo
