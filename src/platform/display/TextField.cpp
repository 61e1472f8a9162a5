/*
 * Stores a text, its format and its box, and lays them out only when a reader needs the result.
 * Setters that can move the glyphs drop the cached layout, and the next call to layout() makes it
 * anew.
 */
#include "platform/display/TextField.h"

namespace platform {

void TextField::setText(std::string_view text) {
    if (text != text_) relayOn(text_, std::string(text));
}

void TextField::setFormat(const TextFormat& format) {
    relayOn(format_, format);
}

void TextField::setTextColor(Rgb color) {
    // The layout holds no colour, so it stays valid.
    change(format_.color.rgb, color);
}

void TextField::setFontSize(double size) {
    relayOn(format_.font.size, size);
}

void TextField::setLetterSpacing(double spacing) {
    relayOn(format_.font.letterSpacing, spacing);
}

void TextField::setWordWrap(bool wrap) {
    relayOn(box_.wordWrap, wrap);
}

void TextField::setWidth(double width) {
    relayOn(box_.width, width);
}

void TextField::setHeight(double height) {
    relayOn(box_.height, height);
}

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = TextLayout::of(text_, format_, box_, port_);
    return *layout_;
}

Rect TextField::contentBounds() const {
    // A box with a width gives the bounds without any layout.
    return box_.width > 0 ? Rect{0, 0, box_.width, box_.height} : layout().bounds;
}

}  // namespace platform
