#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace velmora {

/// A family of activities, shown as one box of the HUD.
struct Category final : ruxa::Component {
    static constexpr std::string_view ENERGY = "ENERGY";
    static constexpr std::string_view NORMAL = "NORMAL";
    /// The category of the idle activities.
    static constexpr int IDLE_ID = -1;

    Category(int categoryId, std::string_view categoryName, std::uint32_t rgb, std::string_view categoryType = ENERGY)
        : id(categoryId), name(categoryName), color(rgb), type(categoryType) {}

    int id;
    std::string name;
    std::uint32_t color;
    std::string type;
};

}  // namespace velmora
