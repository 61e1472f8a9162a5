/*
 * Turns XML text into an element tree, or throws XmlError if the text is not UTF-8 or the script
 * reports an error.
 */
#pragma once

#include <emscripten/val.h>

#include "platform/ports/XmlPort.h"

namespace velmora::web {

/// Parses XML with page/xml.js.
class WebXml final : public platform::XmlPort {
public:
    explicit WebXml(emscripten::val xml) : xml_(std::move(xml)) {}

    platform::XmlElement parse(std::string_view text) override;

private:
    emscripten::val xml_;
};

}  // namespace velmora::web
