#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// An element of a parsed XML document, with all that it holds.
struct XmlElement {
    /// Readers refuse deeper documents, so that walking one cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 100;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  ///< Its own character data, without the white space at both ends.

    /// Null when the attribute is absent.
    const std::string* findAttribute(std::string_view attributeName) const;
    /// Empty when the attribute is absent.
    std::string_view attribute(std::string_view attributeName) const;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    /// The text of the first child of that name; empty when there is none.
    std::string_view childText(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

}  // namespace platform
