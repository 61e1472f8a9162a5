#pragma once

#include "platform/ports/XmlPort.h"

namespace velmora::desktop {

/// Parses XML with pugixml.
class PugiXml final : public platform::XmlPort {
public:
    platform::XmlElement parse(std::string_view text) override;
};

}  // namespace velmora::desktop
