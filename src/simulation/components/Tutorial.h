#pragma once

#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace velmora {

/// One step of the tutorial: the overlay's frame and the text of its bubble.
struct Tutorial final : ruxa::Component {
    static constexpr std::string_view TUTORIAL = "TUTORIAL";

    Tutorial(std::string_view frameLabel, std::string_view words) : label(frameLabel), text(words) {}

    std::string label;
    std::string text;
};

}  // namespace velmora
