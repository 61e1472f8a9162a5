#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/display/TextLayout.h"
#include "platform/graphics/Path.h"
#include "platform/symbols/svg/Document.h"

namespace platform::svg {

/// The presentation attributes that an element inherits and hands on.
class Style {
public:
    /// This style, changed by the element's own attributes.
    Style appliedTo(const XmlElement& element) const;
    /// Equal for styles that came about by the same settings.
    std::uint64_t fingerprint() const { return history_.value(); }

    /// `bounds` are those of the painted outline, which a gradient may be stretched over.
    std::optional<Paint> fill(const Rect& bounds, const Document& document) const;
    std::optional<Stroke> stroke(const Rect& bounds, const Document& document) const;
    FillRule fillRule() const { return fillRule_; }
    TextFormat textFormat() const;

private:
    bool set(std::string_view attribute, std::string_view value);
    Rgb colorOf(std::string_view paint) const;
    std::optional<Paint> resolve(std::string_view paint, double opacity, const Rect& bounds,
                                 const Document& document) const;

    std::string_view fill_ = "black";
    std::string_view strokePaint_ = "none";
    double fillOpacity_ = 1;
    double strokeOpacity_ = 1;
    FillRule fillRule_ = FillRule::NON_ZERO;
    Stroke stroke_;
    Rgb color_ = 0;
    Font font_;
    TextAlign align_ = TextAlign::LEFT;
    Hash history_;
};

}  // namespace platform::svg
