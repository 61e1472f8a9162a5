#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Path.h"
#include "platform/ports/TextPort.h"

namespace velmora::desktop {

/// Shapes text with Pango, and asks ICU for case and order.
class PangoText final : public platform::TextPort {
public:
    PangoText();
    ~PangoText() override;

    double measure(std::string_view text, const platform::Font& font) override;
    std::string toLower(std::string_view text) const override;
    std::string toUpper(std::string_view text) const override;
    int collate(std::string_view a, std::string_view b) const override;

    /// The outlines of one line whose baseline starts at the origin. Unlike glyph images, they fall between pixels.
    platform::Path outline(std::string_view text, const platform::Font& font);

private:
    struct Libraries;

    std::unique_ptr<Libraries> libraries_;
};

}  // namespace velmora::desktop
