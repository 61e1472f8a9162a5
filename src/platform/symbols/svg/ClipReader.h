#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/symbols/ClipDefinition.h"
#include "platform/symbols/svg/DrawingReader.h"

namespace platform::svg {

/// Turns symbols into clip definitions: decides what becomes a child of its own, and merges the rest into drawings.
class ClipReader {
public:
    explicit ClipReader(const Document& document) : document_(document), drawings_(document, budget_) {}

    /// Reads a symbol, or a group as a clip.
    Symbol read(const XmlElement& element, const Style& inherited);

private:
    /// What the groups that only group hand to the elements in them.
    struct Scope {
        Style style;
        Matrix matrix;
        FrameSet frames;
    };

    class Builder;

    void add(const XmlElement& element, const Scope& scope, Builder& clip);
    void addChildren(const XmlElement& element, const Scope& scope, Builder& clip);
    Placement place(const XmlElement& element, const Scope& scope, const Timeline& timeline);
    Symbol readUse(const XmlElement& use, const Style& style);
    BoxStyle readBox(const XmlElement& rect, const Style& style) const;

    const Document& document_;
    Budget budget_;
    DrawingReader drawings_;
    std::map<std::pair<const XmlElement*, std::uint64_t>, Symbol> shared_;
};

}  // namespace platform::svg
