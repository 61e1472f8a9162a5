#pragma once

#include <string_view>

#include "platform/graphics/Path.h"

namespace platform::svg {

/// Reads the `d` attribute of a path. Throws FormatError.
Path readPathData(std::string_view data);

}  // namespace platform::svg
