#pragma once

#include <string>
#include <vector>

#include "views/ui/DisplayObjectController.h"

namespace velmora {

/// Drives the window that describes a school.
class DetailsController final : public ViewWithButtonController {
public:
    static constexpr std::string_view UNIVERSITY_SECTORS = "domaines";

    /// The window keeps a clip for the school's sectors, and shows nothing in it. Answers whether that clip is there.
    bool setSectors(const std::vector<std::string>& /*sectorIds*/) const {
        return getChildById(UNIVERSITY_SECTORS) != nullptr;
    }
};

}  // namespace velmora
