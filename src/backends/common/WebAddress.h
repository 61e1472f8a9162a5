#pragma once

#include <string_view>

namespace velmora::backends {

/// Whether a link may be opened. Links come from a file of settings, and other schemes could run a program or a script.
constexpr bool isWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace velmora::backends
