/*
 * Looks up attributes and direct children of a parsed element by exact name, in document order,
 * the first match winning. The results point into the element, so they hold only while it lives
 * and its lists and strings stay unchanged.
 */
#include "platform/core/Xml.h"

namespace platform {

const std::string* XmlElement::findAttribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return &value;
    }
    return nullptr;
}

// An absent attribute and an empty one look alike here; findAttribute tells them apart.
std::string_view XmlElement::attribute(std::string_view attributeName) const {
    const std::string* value = findAttribute(attributeName);
    return value ? std::string_view(*value) : std::string_view();
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& candidate : children) {
        if (candidate.name == childName) return &candidate;
    }
    return nullptr;
}

std::string_view XmlElement::childText(std::string_view childName) const {
    const XmlElement* found = child(childName);
    return found ? std::string_view(found->text) : std::string_view();
}

// Collects pointers without copying the subtrees.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& candidate : children) {
        if (candidate.name == childName) found.push_back(&candidate);
    }
    return found;
}

}  // namespace platform
