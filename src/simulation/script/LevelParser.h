#pragma once

#include <string_view>
#include <vector>

#include "simulation/components/GameLevel.h"
#include "simulation/script/LevelScript.h"

namespace platform {
struct XmlElement;
}

namespace velmora {

/// Reads a level script (see docs/level-format.md). A malformed one throws a std::runtime_error that names `path`.
LevelScript parseGameLevel(const platform::XmlElement& script, std::string_view path);

/// Reads the level list.
std::vector<LevelEntry> parseLevelList(const platform::XmlElement& levels);

}  // namespace velmora
