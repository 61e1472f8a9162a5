#pragma once

#include "platform/core/Xml.h"

namespace platform::svg {

/// Throws FormatError when the format lacks the element or one of its attributes, or has no place for it in `parent`.
void checkAgainstSchema(const XmlElement& element, const XmlElement* parent);

/// Whether the element shows where it stands, unlike a definition or a note.
bool isDrawn(const XmlElement& element);

}  // namespace platform::svg
