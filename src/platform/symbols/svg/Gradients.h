#pragma once

#include <memory>

#include "platform/symbols/svg/Document.h"

namespace platform::svg {

/// The gradient of a linearGradient or radialGradient element, for an outline of those bounds.
std::shared_ptr<const Gradient> readGradient(const XmlElement& element, const Rect& bounds, double opacity,
                                             const Document& document);

}  // namespace platform::svg
