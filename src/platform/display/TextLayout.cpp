/*
 * Breaks a text into lines, places them in a box and, if they do not fit, tries again in smaller
 * type. TextLayout::of runs layOutAt for one size after another. Each run starts from an empty
 * layout, splits the text at its line breaks, has wrapParagraph fill lines with words measured by
 * the port, then lets placeLines set the origins, the bounds and `fits`, on which the shrinking
 * depends.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>

#include "platform/ports/TextPort.h"

namespace platform {
namespace {

// The typeface's proportions, in ems.
constexpr double ASCENT = 0.965;
constexpr double DESCENT = 0.25;
constexpr double INK_HEIGHT = 1.1;
constexpr double LINE_HEIGHT = 1.2;

// Shared by the wrapping and the fit test: a line that wrapping lets run to 100.4 in a box of 100
// must not then count as too wide.
constexpr double TOLERANCE = 0.5;
constexpr double SHRINK_STEP = 0.5;
/// Longer steps are taken beyond that, since each lays the whole text out again.
constexpr double MAX_SHRINK_STEPS = 24;

/// French sets a blank before these signs and after an opening quotation mark, but no line may end there.
bool mayBreakAt(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, position);
    const std::string_view after = text.substr(position);
    if (before.ends_with('-')) return after.front() != ' ';
    if (!before.ends_with(' ') || before.ends_with("« ")) return false;
    // In "Oui !" the blank is no place to break, so the sign moves along with its word. The first
    // of two blanks is none either.
    return std::string_view(" !?:;").find(after.front()) == std::string_view::npos && !after.starts_with("»");
}

/// Removes from `text` what must stay on one line, with the blanks that follow it.
std::string_view takeWord(std::string_view& text) {
    // Takes at least one byte, so that the caller's loop advances. The text must not be empty.
    std::size_t end = 1;
    while (end < text.size() && !mayBreakAt(text, end)) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

std::string_view withoutFinalBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void wrapParagraph(std::string_view paragraph, const Font& font, const TextBox& box, TextPort& port,
                   TextLayout& layout) {
    const bool wraps = box.wordWrap && box.width > 0;
    const double gap = layout.lines.empty() ? 0 : box.paragraphGap;
    // Pushed before any word is read, so an empty paragraph still takes up a line.
    layout.lines.push_back({.font = font, .gapAbove = gap});
    double pen = 0;
    while (!paragraph.empty()) {
        const std::string_view word = takeWord(paragraph);
        const double inkWidth = port.measure(withoutFinalBlanks(word), font);
        // Blanks after the word do not count. With the pen at 0 the word stays, however wide, or
        // it would leave an empty line above.
        if (wraps && pen > 0 && pen + inkWidth > box.width + TOLERANCE) {
            layout.lines.push_back({.font = font});
            pen = 0;
        }
        layout.lines.back().text += word;
        layout.lines.back().width = pen + inkWidth;
        pen += port.measure(word, font);
    }
}

double shareOf(TextAlign align) {
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5 : 1;
}

double shareOf(VerticalAlign align) {
    return align == VerticalAlign::TOP ? 0 : align == VerticalAlign::MIDDLE ? 0.5 : 1;
}

void placeLines(TextLayout& layout, TextAlign align, const TextBox& box, double lineHeight) {
    const double size = layout.font.size;
    const auto count = static_cast<double>(layout.lines.size());
    const bool boxed = box.width > 0;
    double gaps = 0;
    for (const TextLayout::Line& line : layout.lines) gaps += line.gapAbove;
    const double top = (box.height - count * lineHeight - gaps) * shareOf(box.verticalAlign);
    // Centres ascent and descent within the line: size 20 in a line of 24 gives (24 + 14.3) / 2 =
    // 19.15 below the top.
    double baseline = boxed ? top + (lineHeight + (ASCENT - DESCENT) * size) / 2 : 0;

    // The last line needs only its ink: three lines of 24 at size 20 take 48 + 22 = 70, not 72.
    layout.fits = !boxed || (count - 1) * lineHeight + gaps + INK_HEIGHT * size <= box.height + TOLERANCE;
    for (TextLayout::Line& line : layout.lines) {
        baseline += line.gapAbove;
        line.origin = {(box.width - line.width) * shareOf(align), baseline};
        const Rect extent{line.origin.x, baseline - ASCENT * size, line.width, (ASCENT + DESCENT) * size};
        layout.bounds = layout.bounds.united(extent);
        if (boxed && line.width > box.width + TOLERANCE) layout.fits = false;
        baseline += lineHeight;
    }
    if (layout.bounds.isEmpty()) layout.fits = true;
}

TextLayout layOutAt(double size, std::string_view text, const TextFormat& format, const TextBox& box, TextPort& port) {
    TextLayout layout{.font = {size, format.font.weight, format.font.letterSpacing}};
    // The end of the text is a valid start too, so an empty text, or one that ends in a line
    // break, yields a last empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        Font font = layout.font;
        if (box.boldHeading && start == 0 && end < text.size() && port.toUpper(paragraph) == paragraph)
            font.weight = Font::BOLD;
        wrapParagraph(paragraph, font, box, port, layout);
        start = end + 1;
    }
    // A given line height shrinks with the type: 30 at size 20 becomes 24 at size 16.
    const double lineHeight = box.lineHeight > 0 ? box.lineHeight * size / format.font.size : LINE_HEIGHT * size;
    placeLines(layout, format.align, box, lineHeight);
    return layout;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextFormat& format, const TextBox& box, TextPort& port) {
    TextLayout layout = layOutAt(format.font.size, text, format, box, port);
    // From 40 down to 10 the step is 30 / 24 = 1.25; from 20 to 10 it is 0.5, since 10 / 24 is
    // less.
    const double step = std::max(SHRINK_STEP, (format.font.size - box.shrinkTo) / MAX_SHRINK_STEPS);
    while (!layout.fits && box.shrinkTo > 0 && layout.font.size > box.shrinkTo) {
        layout = layOutAt(std::max(layout.font.size - step, box.shrinkTo), text, format, box, port);
    }
    return layout;
}

}  // namespace platform
