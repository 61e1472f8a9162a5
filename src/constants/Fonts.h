#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

/// The few type sizes that code sets; all others are drawn in the symbols.
struct Fonts {
    static constexpr std::string_view COMBO_BOX_NAME = "Interstate";
    static constexpr double COMBO_BOX_SIZE = 20;

    // A speech bubble of more characters than this is set in size 18, or 16.
    static constexpr std::size_t BULL_LENGHT_RESIZE_18 = 110;
    static constexpr std::size_t BULL_LENGHT_RESIZE_16 = 130;
};

}  // namespace velmora
