#pragma once

#include <optional>
#include <string>

#include "platform/graphics/Geometry.h"

namespace platform {
class Stage;
}

namespace velmora::test {

class Dice;

/// A point at which a press reaches one of the controls on screen; nothing when none is within reach.
/// Any control may come up, but those that take a year further do so more often.
std::optional<platform::Point> aimAtControl(platform::Stage& stage, Dice& dice);

/// The names of the object under that point and of those around it, outermost first, each followed by a slash.
std::string pathAt(platform::Stage& stage, platform::Point point);

}  // namespace velmora::test
