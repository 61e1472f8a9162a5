#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Paint.h"

namespace platform {

class TextPort;

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextFormat {
    Font font;
    Color color;
    TextAlign align = TextAlign::LEFT;

    bool operator==(const TextFormat&) const = default;
};

/// The room that a text is set in. Without a width it is not wrapped, and the origin is on its first baseline.
struct TextBox {
    double width = 0;
    double height = 0;
    double lineHeight = 0;  ///< 0 follows the font's size.
    double shrinkTo = 0;    ///< The smallest size that a long text may take; 0 never shrinks.
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    bool wordWrap = true;
    double paragraphGap = 0;   ///< Added to the line height at each line break of the text itself.
    bool boldHeading = false;  ///< A first paragraph in capitals, with others after it, is set in bold.

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines and placed. It is done here, not by the back ends, so that all break lines alike.
struct TextLayout {
    struct Line {
        std::string text;
        Font font;
        Point origin;  ///< The left end of its baseline.
        double width = 0;
        double gapAbove = 0;
    };

    static TextLayout of(std::string_view text, const TextFormat& format, const TextBox& box, TextPort& port);

    Font font;  ///< As set, after any shrinking.
    std::vector<Line> lines;
    Rect bounds;
    bool fits = true;
};

}  // namespace platform
