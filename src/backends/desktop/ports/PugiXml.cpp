/*
 * Turns XML text into a tree of `XmlElement`. `parse` checks the encoding, lets pugixml build its
 * document and then has `convert` copy it recursively, so the result does not depend on the
 * document. Faults on the way are thrown as `XmlError`.
 */
#include "backends/desktop/ports/PugiXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

#include "platform/core/Strings.h"

namespace velmora::desktop {
namespace {

using platform::XmlElement;
using platform::XmlError;

XmlElement convert(const pugi::xml_node& node, int depth) {
    // The root has depth 1. The limit also bounds the recursion.
    if (depth > XmlElement::MAX_DEPTH) throw XmlError("elements are nested too deep");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml lets a repeated attribute pass, though XML forbids it.
        if (element.findAttribute(attribute.name())) {
            throw XmlError("<" + element.name + "> has the attribute " + attribute.name() + " twice");
        }
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, depth + 1));
        } else {
            // The pieces of text around child elements are joined: `a<b/>c` gives the text `ac`,
            // and the place of the child in it is lost.
            text += child.value();
        }
    }
    element.text = platform::trim(text);
    return element;
}

}  // namespace

XmlElement PugiXml::parse(std::string_view text) {
    if (!platform::isValidUtf8(text)) throw XmlError("the text is not UTF-8");
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const std::string_view before = text.substr(0, static_cast<std::size_t>(result.offset));
        throw XmlError("line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n')) + ": " +
                       result.description());
    }
    const pugi::xml_node root = document.document_element();
    if (root.next_sibling()) throw XmlError("something follows the root element");
    return convert(root, 1);
}

}  // namespace velmora::desktop
