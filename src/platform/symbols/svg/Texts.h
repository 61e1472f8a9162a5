#pragma once

#include "platform/symbols/ClipDefinition.h"
#include "platform/symbols/svg/Style.h"

namespace platform::svg {

TextDefinition readText(const XmlElement& text, const Style& style);

/// The corner of the text's box, or else the start of its baseline.
Point textOriginOf(const XmlElement& text);

}  // namespace platform::svg
