#pragma once

#include <string_view>

#include "platform/core/Xml.h"
#include "platform/graphics/Path.h"

namespace platform::svg {

/// Whether the element is a rect, a circle, a path and so on.
bool isShape(const XmlElement& element);

/// The outline of a shape element, before its transform.
Path outlineOf(const XmlElement& shape);

/// The corner radii of a rect; one stands for both.
Point cornerRadiiOf(const XmlElement& rect);

}  // namespace platform::svg
