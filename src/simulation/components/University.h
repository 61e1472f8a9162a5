#pragma once

#include "ruxa/Component.h"

namespace velmora {

class UniversityProxy;

/// Makes a school of the content model an entity.
struct University final : ruxa::Component {
    explicit University(const UniversityProxy& school) : universityProxy(&school) {}

    const UniversityProxy* universityProxy;  ///< Never null.
};

}  // namespace velmora
