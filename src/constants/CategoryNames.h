#pragma once

#include <string_view>

namespace velmora {

/// The categories that the rules look up by name.
struct CategoryNames {
    static constexpr std::string_view INFORMATION = "S'INFORMER";
};

}  // namespace velmora
