#pragma once

#include "ruxa/Component.h"

namespace velmora {

class FormationFilterProxy;

/// On the player: which formation types each baccalaureate admits.
struct FormationFilter final : ruxa::Component {
    explicit FormationFilter(const FormationFilterProxy& filter) : formationFilterProxy(&filter) {}

    const FormationFilterProxy* formationFilterProxy;  ///< Never null.
};

}  // namespace velmora
