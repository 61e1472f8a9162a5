/*
 * Carries inherited presentation attributes down the element tree and turns them into paints,
 * strokes and text formats. appliedTo copies the parent's style and changes the copy, so siblings
 * do not affect each other. Numbers and keywords are parsed as they are set, but fill and stroke
 * paint stay text until fill, stroke or textFormat asks for them, as their meaning can depend on a
 * later `color` or on the outline's bounds.
 */
#include "platform/symbols/svg/Style.h"

#include <algorithm>
#include <numeric>

#include "platform/symbols/svg/Gradients.h"

namespace platform::svg {
namespace {

constexpr double MAX_FONT_SIZE = 500;
/// A shorter pattern could not be seen, and would cut a long line into millions of pieces.
constexpr double MIN_DASH_PATTERN = 0.5;

// Values outside the range are pulled in rather than refused: 1.5 counts as 1.
double readOpacity(std::string_view text) {
    return std::clamp(readNumber(text), 0.0, 1.0);
}

std::vector<double> readDashes(std::string_view text) {
    if (text == "none") return {};
    std::vector<double> dashes = readNumbers(text);
    // The sum is what counts, so "0 1" is fine while "0.2 0.2", with a sum of 0.4, is refused. An
    // empty list sums to 0 and is refused too; solid lines are written as "none".
    if (std::any_of(dashes.begin(), dashes.end(), [](double dash) { return dash < 0; }) ||
        std::accumulate(dashes.begin(), dashes.end(), 0.0) < MIN_DASH_PATTERN) {
        throw FormatError("bad dashes", text);
    }
    return dashes;
}

double readFontSize(std::string_view text) {
    const double size = readNumber(text);
    if (size < 1 || size > MAX_FONT_SIZE) throw FormatError("font size out of range", text);
    return size;
}

int readWeight(std::string_view text) {
    return readKeyword<int>(text,
                            {{"normal", 400}, {"400", 400}, {"500", 500}, {"600", 600}, {"700", 700}, {"bold", 700}});
}

LineCap readCap(std::string_view text) {
    return readKeyword<LineCap>(text,
                                {{"butt", LineCap::BUTT}, {"round", LineCap::ROUND}, {"square", LineCap::SQUARE}});
}

LineJoin readJoin(std::string_view text) {
    return readKeyword<LineJoin>(text,
                                 {{"miter", LineJoin::MITER}, {"round", LineJoin::ROUND}, {"bevel", LineJoin::BEVEL}});
}

FillRule readFillRule(std::string_view text) {
    return readKeyword<FillRule>(text, {{"nonzero", FillRule::NON_ZERO}, {"evenodd", FillRule::EVEN_ODD}});
}

TextAlign readAnchor(std::string_view text) {
    return readKeyword<TextAlign>(
        text, {{"start", TextAlign::LEFT}, {"middle", TextAlign::CENTER}, {"end", TextAlign::RIGHT}});
}

}  // namespace

Style Style::appliedTo(const XmlElement& element) const {
    Style style = *this;
    for (const auto& [attribute, value] : element.attributes) {
        // Only attributes that set accepts enter the history. An `id` or a `transform` leaves the
        // fingerprint alone, so DrawingReader, which keys its shared drawings by element and a
        // 64-bit number, is not kept from sharing by them.
        if (style.set(attribute, value)) style.history_.add(std::string_view(attribute), std::string_view(value));
    }
    return style;
}

// Returns false for an attribute that is not part of the style. `fill_` and `strokePaint_` are
// views of the element's own text, so the elements must outlive the style. A misspelt colour there
// is noticed only when the paint is resolved.
bool Style::set(std::string_view attribute, std::string_view value) {
    // clang-format off
    if (attribute == "fill") fill_ = value;
    else if (attribute == "fill-opacity") fillOpacity_ = readOpacity(value);
    else if (attribute == "fill-rule") fillRule_ = readFillRule(value);
    else if (attribute == "stroke") strokePaint_ = value;
    else if (attribute == "stroke-opacity") strokeOpacity_ = readOpacity(value);
    else if (attribute == "stroke-width") stroke_.width = readNumber(value);
    else if (attribute == "stroke-linecap") stroke_.cap = readCap(value);
    else if (attribute == "stroke-linejoin") stroke_.join = readJoin(value);
    else if (attribute == "stroke-dasharray") stroke_.dashes = readDashes(value);
    else if (attribute == "color") color_ = colorOf(value);
    else if (attribute == "font-size") font_.size = readFontSize(value);
    else if (attribute == "font-weight") font_.weight = readWeight(value);
    else if (attribute == "letter-spacing") font_.letterSpacing = readNumber(value);
    else if (attribute == "text-anchor") align_ = readAnchor(value);
    else return false;
    // clang-format on
    return true;
}

// Used for the `color` attribute itself, "currentColor" gives the inherited colour, since `color_`
// has not been replaced yet.
Rgb Style::colorOf(std::string_view paint) const {
    return paint == "currentColor" ? color_ : readColor(paint);
}

std::optional<Paint> Style::resolve(std::string_view paint, double opacity, const Rect& bounds,
                                    const Document& document) const {
    if (paint == "none") return std::nullopt;
    if (!paint.starts_with("url(")) return Paint{{colorOf(paint), opacity}};
    auto gradient = readGradient(document.resolveUrl(paint), bounds, opacity, document);
    // A gradient stretched over bounds without height or width cannot be mapped back, so nothing
    // is painted. A level line has bounds of height 0 and meets this case unless its gradient uses
    // `userSpaceOnUse`.
    if (!gradient->matrix.inverse()) return std::nullopt;
    // The opacity is already part of the gradient's stops and must not be applied again.
    return Paint{.gradient = std::move(gradient)};
}

std::optional<Paint> Style::fill(const Rect& bounds, const Document& document) const {
    return resolve(fill_, fillOpacity_, bounds, document);
}

std::optional<Stroke> Style::stroke(const Rect& bounds, const Document& document) const {
    auto paint = resolve(strokePaint_, strokeOpacity_, bounds, document);
    // A width of 0 or less means no stroke at all, even with a valid paint.
    if (!paint || stroke_.width <= 0) return std::nullopt;
    // `stroke_` holds width, caps, joins and dashes; the paint is added to a copy because it
    // differs with the bounds.
    Stroke result = stroke_;
    result.paint = std::move(*paint);
    return result;
}

TextFormat Style::textFormat() const {
    return {font_, {colorOf(fill_), fillOpacity_}, align_};
}

}  // namespace platform::svg
