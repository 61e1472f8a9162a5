#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct ClipDefinition;
struct XmlElement;

/// A class of a library, from which instances are made.
using Symbol = std::shared_ptr<const ClipDefinition>;

/// Says which file and which element of a library is malformed, and how.
struct LibraryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The symbols of one file, by id. The format is described in docs/symbol-format.md.
struct SymbolLibrary {
    /// Throws LibraryError.
    static SymbolLibrary read(const XmlElement& svg, std::string_view file);

    /// Null when the library has none of that id.
    Symbol find(std::string_view id) const {
        const auto found = symbols.find(id);
        return found == symbols.end() ? nullptr : found->second;
    }

    std::map<std::string, Symbol, std::less<>> symbols;
};

}  // namespace platform
