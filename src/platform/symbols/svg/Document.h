#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Xml.h"
#include "platform/graphics/Path.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/symbols/svg/Values.h"

namespace platform::svg {

/// The elements of a library, checked and indexed. Once it is built, every `use` leads somewhere and none in a circle.
class Document {
public:
    /// Throws LibraryError.
    Document(const XmlElement& root, std::string_view file);

    const std::vector<const XmlElement*>& symbols() const { return symbols_; }
    /// What a `use` shows.
    const XmlElement& targetOf(const XmlElement& use) const;
    /// What "url(#id)" points at.
    const XmlElement& resolveUrl(std::string_view url) const;
    /// The outline that the element's `clip-path` names.
    std::optional<Path> clipPathOf(const XmlElement& element) const;

    /// Whether nothing in the element has a name, a text or a life of its own, so that it can be one drawing.
    /// Its own `data-frames` do not count.
    bool isStill(const XmlElement& element) const { return facts_.at(&element).still; }

    /// Calls `read`, and turns what it finds wrong into an error that names the file and the element.
    template <class Function>
    auto reading(const XmlElement& element, Function read) const {
        try {
            return read();
        } catch (const FormatError& error) {
            throw LibraryError(file_ + ": " + describe(element) + ": " + error.what());
        }
    }

private:
    struct Facts {
        const XmlElement* parent = nullptr;
        int height = 0;  ///< How deep its content is nested, through `use` too; 0 until it is known.
        bool measuring = false;
        bool still = false;
    };

    void index(const XmlElement& element, const XmlElement* parent);
    const Facts& measure(const XmlElement& element, int depth);
    const XmlElement& byId(std::string_view id) const;
    std::string describe(const XmlElement& element) const;

    std::string file_;
    std::unordered_map<std::string_view, const XmlElement*> byId_;
    std::unordered_map<const XmlElement*, Facts> facts_;
    std::vector<const XmlElement*> symbols_;
};

}  // namespace platform::svg
