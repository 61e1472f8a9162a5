#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/core/Xml.h"

namespace platform {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Parses XML.
class XmlPort {
public:
    virtual ~XmlPort() = default;

    /// The root element. Throws XmlError when the text is not well-formed UTF-8 XML, or is nested too deep.
    virtual XmlElement parse(std::string_view text) = 0;
};

}  // namespace platform
