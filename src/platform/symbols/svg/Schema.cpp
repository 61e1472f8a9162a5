/*
 * Checks elements against a table of what the format allows: which elements exist, which parents
 * they may stand in and which attributes they may carry. checkAgainstSchema finds the row for an
 * element's name and tests parent and attributes with lists, which looks for whole words in
 * blank-separated strings. It judges one element at a time and does not descend into children, nor
 * does it look at attribute values.
 */
#include "platform/symbols/svg/Schema.h"

#include <algorithm>
#include <array>

#include "platform/symbols/svg/Outlines.h"
#include "platform/symbols/svg/Values.h"

namespace platform::svg {
namespace {

// Lists of words, each with a blank on both sides.
constexpr std::string_view STYLE =
    " fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-dasharray"
    " color font-family font-size font-weight text-anchor letter-spacing ";
constexpr std::string_view PLACEMENT =
    " transform opacity clip-path display data-name data-frames data-keys data-loop data-pivot data-ease data-mask ";
constexpr std::string_view TIMELINE = " data-labels data-length data-play data-actions ";
constexpr std::string_view CLASS = " data-class data-button ";
constexpr std::string_view CONTAINERS = " svg defs symbol g ";

// `parents` is empty for the root alone, which therefore cannot be nested. Attribute lists left
// out of a row are empty and match nothing.
struct Rule {
    std::string_view element;
    std::string_view parents;
    std::array<std::string_view, 4> attributes;
};

// The containers and clipPath. Only the shape rows use this list, so a clip cannot hold a group, a
// `use` or a text.
constexpr std::string_view SHAPE_PARENTS = " svg defs symbol g clipPath ";
constexpr Rule RULES[] = {
    {"svg", "", {" xmlns xmlns:xlink version viewBox width height ", STYLE}},
    {"defs", CONTAINERS, {}},
    {"symbol", CONTAINERS, {" overflow ", STYLE, TIMELINE, CLASS}},
    {"g", CONTAINERS, {STYLE, PLACEMENT, TIMELINE, CLASS}},
    {"use", CONTAINERS, {" href xlink:href x y ", STYLE, PLACEMENT, CLASS}},
    {"text",
     CONTAINERS,
     {" x y data-box data-line-height data-paragraph-gap data-heading data-valign data-shrink ", STYLE, PLACEMENT}},
    {"path", SHAPE_PARENTS, {" d ", STYLE, PLACEMENT}},
    {"rect", SHAPE_PARENTS, {" x y width height rx ry ", STYLE, PLACEMENT}},
    {"circle", SHAPE_PARENTS, {" cx cy r ", STYLE, PLACEMENT}},
    {"ellipse", SHAPE_PARENTS, {" cx cy rx ry ", STYLE, PLACEMENT}},
    {"line", SHAPE_PARENTS, {" x1 y1 x2 y2 ", STYLE, PLACEMENT}},
    {"polyline", SHAPE_PARENTS, {" points ", STYLE, PLACEMENT}},
    {"polygon", SHAPE_PARENTS, {" points ", STYLE, PLACEMENT}},
    {"clipPath", CONTAINERS, {}},
    {"linearGradient", CONTAINERS, {" x1 y1 x2 y2 gradientUnits gradientTransform "}},
    {"radialGradient", CONTAINERS, {" cx cy r fx fy gradientUnits gradientTransform "}},
    {"stop", " linearGradient radialGradient ", {" offset stop-color stop-opacity "}},
    {"title", CONTAINERS, {}},
    {"desc", CONTAINERS, {}},
};

// Finds whole words only. Looking for "x" in " href xlink:href x y ", the first hit is the start
// of "xlink", which no blank follows, so the search goes on to the real one.
bool lists(std::string_view words, std::string_view word) {
    // An empty word would be found at position 0, and the check before it would read in front of
    // the list.
    if (word.empty()) return false;
    for (auto at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        // Both indexes stay inside because a list starts and ends with a blank and a name contains
        // none. A list written without its outer blanks would break this.
        if (words[at - 1] == ' ' && words[at + word.size()] == ' ') return true;
    }
    return false;
}

}  // namespace

void checkAgainstSchema(const XmlElement& element, const XmlElement* parent) {
    const Rule* rule = std::find_if(std::begin(RULES), std::end(RULES),
                                    [&](const Rule& candidate) { return candidate.element == element.name; });
    if (rule == std::end(RULES)) throw FormatError("the format has no element", element.name);
    if (!parent && element.name != "svg") throw FormatError("the root must be svg, not", element.name);
    if (parent && !lists(rule->parents, parent->name)) throw FormatError("it cannot stand inside", parent->name);

    for (const auto& attribute : element.attributes) {
        const auto hasIt = [&](std::string_view words) { return lists(words, attribute.first); };
        // `id` is accepted on every element, so the table does not mention it.
        if (attribute.first != "id" && std::none_of(rule->attributes.begin(), rule->attributes.end(), hasIt)) {
            throw FormatError("the format has no attribute", attribute.first);
        }
    }
}

// Containers such as `defs` and `symbol` are in the table but not here.
bool isDrawn(const XmlElement& element) {
    return isShape(element) || element.name == "g" || element.name == "use" || element.name == "text";
}

}  // namespace platform::svg
