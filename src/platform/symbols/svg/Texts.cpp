/*
 * Reads a text element into its content, format and layout. An optional `data-box` is used in two
 * halves: readText takes its size for the layout, and textOriginOf takes its corner as the
 * position.
 */
#include "platform/symbols/svg/Texts.h"

#include "platform/core/Strings.h"

namespace platform::svg {
namespace {

std::optional<Rect> boxOf(const XmlElement& text) {
    const std::string* attribute = text.findAttribute("data-box");
    if (!attribute) return std::nullopt;
    const auto numbers = readNumbers(*attribute, 4);
    const Rect box{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (box.isEmpty()) throw FormatError("empty text box", *attribute);
    return box;
}

/// The layout of the source does not count: only a written "\n" breaks a line.
std::string contentOf(const XmlElement& text) {
    // Joining the words with single blanks removes line breaks and indentation of the source.
    std::string flowing;
    for (const std::string_view word : split(text.text, " \t\r\n"))
        flowing.append(flowing.empty() ? "" : " ").append(word);
    // The blank after a written break goes first; in the other order the new line would begin with
    // it. "One\n two" gives "One" and "two", each without a blank.
    return replaceAll(replaceAll(flowing, "\\n ", "\\n"), "\\n", "\n");
}

}  // namespace

TextDefinition readText(const XmlElement& text, const Style& style) {
    // Without a box, width and height come from an empty Rect.
    const Rect box = boxOf(text).value_or(Rect{});
    const auto verticalAlign =
        readKeyword<VerticalAlign>(text.attribute("data-valign"), {{"", VerticalAlign::TOP},
                                                                   {"top", VerticalAlign::TOP},
                                                                   {"middle", VerticalAlign::MIDDLE},
                                                                   {"bottom", VerticalAlign::BOTTOM}});
    return {contentOf(text),
            style.textFormat(),
            {.width = box.width,
             .height = box.height,
             .lineHeight = numberOf(text, "data-line-height"),
             .shrinkTo = numberOf(text, "data-shrink"),
             .verticalAlign = verticalAlign,
             .paragraphGap = numberOf(text, "data-paragraph-gap"),
             .boldHeading = text.findAttribute("data-heading") != nullptr}};
}

// A box takes precedence, and `x` and `y` are then not read.
Point textOriginOf(const XmlElement& text) {
    const auto box = boxOf(text);
    return box ? Point{box->x, box->y} : Point{numberOf(text, "x"), numberOf(text, "y")};
}

}  // namespace platform::svg
