#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"

namespace platform {

/// A text in one format, wrapped inside a box. It never takes a press, so a caption cannot hide its button.
class TextField final : public DisplayObject {
public:
    explicit TextField(TextPort& port, TextFormat format = {}, TextBox box = {})
        : port_(port), format_(format), box_(box) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// The format stays when the text changes.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setTextColor(Rgb color);
    void setFontSize(double size);
    void setLetterSpacing(double spacing);
    void setWordWrap(bool wrap);
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// At least 1.
    int numLines() const { return static_cast<int>(layout().lines.size()); }
    /// Whether all of the text shows inside the box.
    bool fits() const { return layout().fits; }
    const TextLayout& layout() const;

private:
    Rect contentBounds() const override;
    DisplayObject* hitContent(Point) override { return nullptr; }

    /// Stores a value on which the layout depends.
    template <class Value>
    void relayOn(Value& property, Value value) {
        if (property != value) layout_.reset();
        change(property, std::move(value));
    }

    TextPort& port_;
    std::string text_;
    TextFormat format_;
    TextBox box_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace platform
