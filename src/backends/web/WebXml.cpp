/*
 * Rebuilds an element tree from one flat string that the script returns, so a whole document costs
 * a single crossing instead of one per node.
 */
#include "backends/web/WebXml.h"

#include <algorithm>
#include <string>

#include "platform/core/Strings.h"

namespace velmora::web {
namespace {

using platform::XmlElement;

// Consumes one field and its separator, which XML 1.0 forbids in documents. The last field has no
// separator, so the min stops the view's end from being overrun: with "b" left, 1 character goes,
// not 2.
std::string_view takeField(std::string_view& fields) {
    const std::string_view field = fields.substr(0, fields.find('\1'));
    fields.remove_prefix(std::min(field.size() + 1, fields.size()));
    return field;
}

std::size_t takeCount(std::string_view& fields) {
    return std::stoul(std::string(takeField(fields)));
}

// Reads must keep this order, parents before children: <a x="1">hi</a> arrives as a, 1, x, 1, hi,
// 0.
void takeElement(std::string_view& fields, XmlElement& element) {
    element.name = takeField(fields);
    element.attributes.resize(takeCount(fields));
    for (auto& [name, value] : element.attributes) {
        name = takeField(fields);
        value = takeField(fields);
    }
    element.text = platform::trim(takeField(fields));
    element.children.resize(takeCount(fields));
    for (XmlElement& child : element.children) takeElement(fields, child);
}

}  // namespace

XmlElement WebXml::parse(std::string_view text) {
    if (!platform::isValidUtf8(text)) throw platform::XmlError("the text is not UTF-8");
    const auto parsed = xml_.call<emscripten::val>("parse", std::string(text), XmlElement::MAX_DEPTH);
    if (parsed["error"].isString()) throw platform::XmlError(parsed["error"].as<std::string>());

    const auto flat = parsed["fields"].as<std::string>();
    // The view points into flat, which must outlive the walk.
    std::string_view fields = flat;
    XmlElement root;
    takeElement(fields, root);
    return root;
}

}  // namespace velmora::web
