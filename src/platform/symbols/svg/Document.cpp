/*
 * Checks and indexes a tree of elements in two passes. The first records parents, ids and symbols;
 * the second follows children and uses down from the symbols, refuses circles and deep nesting,
 * and settles what is still. The second needs the first to be complete, because a `use` can point
 * at an element further on. Pointers and views into the tree are kept, so it must outlive the
 * document.
 */
#include "platform/symbols/svg/Document.h"

#include <algorithm>

#include "platform/symbols/svg/Outlines.h"
#include "platform/symbols/svg/Schema.h"

namespace platform::svg {
namespace {

constexpr int MAX_NESTING = 60;

bool hasLifeOfItsOwn(const XmlElement& element) {
    const auto animates = [](const auto& attribute) {
        return (attribute.first.starts_with("data-") && attribute.first != "data-frames") ||
               attribute.first == "display";
    };
    return element.name == "text" || std::any_of(element.attributes.begin(), element.attributes.end(), animates);
}

std::string tagOf(const XmlElement& element) {
    for (const char* attribute : {"id", "data-name", "href"}) {
        if (const std::string* value = element.findAttribute(attribute)) {
            return "<" + element.name + " " + attribute + "=\"" + *value + "\">";
        }
    }
    return "<" + element.name + ">";
}

}  // namespace

Document::Document(const XmlElement& root, std::string_view file) : file_(file) {
    index(root, nullptr);
    // Elements outside the symbols are measured only where a symbol leads to them.
    for (const XmlElement* symbol : symbols_) measure(*symbol, 0);
}

void Document::index(const XmlElement& element, const XmlElement* parent) {
    // Recorded before anything can be found wrong, since describe() climbs the parents to name the
    // element.
    facts_[&element].parent = parent;
    reading(element, [&] {
        checkAgainstSchema(element, parent);
        const std::string_view id = element.attribute("id");
        if (!id.empty() && !byId_.emplace(id, &element).second) throw FormatError("two elements have the id", id);
        if (element.name != "symbol") return;
        if (id.empty()) throw FormatError("a symbol needs the attribute", "id");
        symbols_.push_back(&element);
    });
    // The returns above leave only the lambda, so the children are indexed whatever the element
    // is.
    for (const XmlElement& child : element.children) index(child, &element);
}

// Goes depth first and works out the facts of an element once; later visits only repeat the
// checks.
const Document::Facts& Document::measure(const XmlElement& element, int depth) {
    Facts& facts = facts_.at(&element);
    reading(element, [&] {
        // Still being measured means that the walk has come back to an element it is inside of.
        if (facts.measuring) throw FormatError("it contains itself:", element.attribute("id"));
        // Stands before the early return, so that an element measured near the top is checked
        // again further down: with a height of 20 at depth 45 it reaches 65 and is refused.
        if (depth + facts.height > MAX_NESTING) throw FormatError("nested too deep:", element.name);
        if (facts.height > 0) return;

        facts.measuring = true;
        facts.still = !hasLifeOfItsOwn(element);
        int tallest = 0;
        const auto include = [&](const XmlElement& part) {
            const Facts& inner = measure(part, depth + 1);
            tallest = std::max(tallest, inner.height);
            // A part with frames of its own comes and goes within the element, which then cannot
            // be one drawing, though the part itself still can.
            facts.still = facts.still && inner.still && !part.findAttribute("data-frames");
        };
        if (element.name == "use") include(targetOf(element));
        for (const XmlElement& child : element.children) {
            if (isDrawn(child)) include(child);
        }
        // At least 1, even without content, which keeps 0 free to mean not measured yet.
        facts.height = tallest + 1;
        facts.measuring = false;
    });
    return facts;
}

const XmlElement& Document::byId(std::string_view id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end()) throw FormatError("no element has the id", id);
    return *found->second;
}

const XmlElement& Document::targetOf(const XmlElement& use) const {
    // `href` wins when both are present.
    const std::string_view link = use.attribute(use.findAttribute("href") ? "href" : "xlink:href");
    if (!link.starts_with('#')) throw FormatError("href must point into this file, unlike", link);
    const XmlElement& target = byId(link.substr(1));
    if (!isDrawn(target) && target.name != "symbol") throw FormatError("nothing is drawn by", link);
    return target;
}

const XmlElement& Document::resolveUrl(std::string_view url) const {
    constexpr std::string_view OPENING = "url(#";
    if (!url.starts_with(OPENING) || !url.ends_with(')')) throw FormatError("expected url(#id), not", url);
    // Cuts off the opening and the closing bracket: of the 7 characters of "url(#a)", 7 - 5 - 1 =
    // 1 remains. An empty id is refused by byId(), as index() enters none.
    return byId(url.substr(OPENING.size(), url.size() - OPENING.size() - 1));
}

std::optional<Path> Document::clipPathOf(const XmlElement& element) const {
    const std::string* url = element.findAttribute("clip-path");
    if (!url) return std::nullopt;
    const XmlElement& clipPath = resolveUrl(*url);
    if (clipPath.name != "clipPath") throw FormatError("not a clipPath:", *url);
    // Stays empty when the clipPath has no children, which is not the same as nullopt, where no
    // clip is asked for.
    Path outline;
    for (const XmlElement& shape : clipPath.children) {
        reading(shape, [&] { outline.append(outlineOf(shape), readTransform(shape.attribute("transform"))); });
    }
    return outline;
}

std::string Document::describe(const XmlElement& element) const {
    std::string description = tagOf(element);
    // Lists the nearest ancestor first and skips those without an id or a name, which would not
    // help to find the place.
    for (const XmlElement* above = facts_.at(&element).parent; above; above = facts_.at(above).parent) {
        if (above->findAttribute("id") || above->findAttribute("data-name")) description += " in " + tagOf(*above);
    }
    return description;
}

}  // namespace platform::svg
