#pragma once

#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace velmora {

class UniversityProxy;

/// One formation of one school, in one field. The school belongs to the content model, which outlives every entity.
struct FormationChoice {
    FormationChoice(const UniversityProxy& school, std::string_view sector, std::string_view formationType)
        : university(&school), sectorId(sector), formationTypeId(formationType) {}

    const UniversityProxy* university;  ///< Never null.
    std::string sectorId;
    std::string formationTypeId;
};

/// One line of a search.
struct Result final : ruxa::Component, FormationChoice {
    using FormationChoice::FormationChoice;

    bool removed = false;  ///< It belongs to a search that has been replaced.
};

/// On a result's entity: asks for the new-wish window.
struct NewWish final : ruxa::Component, FormationChoice {
    using FormationChoice::FormationChoice;
};

/// On a wish's entity: asks for the window that confirms the renouncement.
struct KVZConfirm final : ruxa::Component, FormationChoice {
    using FormationChoice::FormationChoice;
};

/// On an entity of its own: asks for the school's detail window.
struct UniversityDetails final : ruxa::Component, FormationChoice {
    using FormationChoice::FormationChoice;
};

}  // namespace velmora
