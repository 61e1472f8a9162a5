#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/symbols/SymbolLibrary.h"

namespace platform {

struct Placement;
class TextPort;

/// Knows the symbols of every loaded library and the C++ view classes that back some of them, and makes instances.
class SymbolSpace {
public:
    using ClassFactory = std::function<std::shared_ptr<Clip>()>;

    explicit SymbolSpace(TextPort& text) : text_(text) {}

    /// From now on, symbols of that class are made by `factory`, which hands the view what it needs:
    ///
    ///     symbols.registerClass("ActivityBox", [&] { return std::make_shared<ActivityBox>(tweening); });
    void registerClass(std::string className, ClassFactory factory);

    /// Reads a library and adds its symbols; an id that is already known keeps its first meaning here.
    /// A malformed library throws a LibraryError that names `file` and the element.
    SymbolLibrary load(const XmlElement& svg, std::string_view file);

    /// Null when no loaded library has it.
    Symbol find(std::string_view id) const { return all_.find(id); }

    std::shared_ptr<Clip> instantiate(const Symbol& symbol) const;

    /// A new instance of the symbol of that id; it is an error when there is none, or when it is not a `View`.
    template <class View = Clip>
    std::shared_ptr<View> create(std::string_view id) const {
        const Symbol symbol = find(id);
        auto view = symbol ? std::dynamic_pointer_cast<View>(instantiate(symbol)) : nullptr;
        if (!view) throw MissingPartError("no symbol of the expected class is called " + std::string(id));
        return view;
    }

    TextPort& textPort() const { return text_; }

private:
    friend class Clip;

    std::shared_ptr<DisplayObject> place(const Placement& placement) const;

    TextPort& text_;
    std::map<std::string, ClassFactory, std::less<>> classes_;
    SymbolLibrary all_;
};

}  // namespace platform
