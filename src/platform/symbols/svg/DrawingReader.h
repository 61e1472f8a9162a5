#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/graphics/Drawing.h"
#include "platform/symbols/svg/Style.h"

namespace platform::svg {

/// Counts the work of reading a library. A few symbols that use each other many times could otherwise ask for more
/// time or memory than there is.
class Budget {
public:
    /// Accounts for one more element, which stands for `weight` paths and objects.
    void spend(const XmlElement& element, std::uint64_t weight);

private:
    std::uint64_t elements_ = 0;
};

/// The element's `transform`, and the offset of a `use`.
Matrix matrixOf(const XmlElement& element);

/// Turns still elements into drawings. What is used several times in one style is read once and shared.
class DrawingReader {
public:
    DrawingReader(const Document& document, Budget& budget) : document_(document), budget_(budget) {}

    /// The element with its transform, opacity and clip.
    DrawingPtr read(const XmlElement& element, const Style& inherited);
    /// A shape element without them, in a style that has already been applied to it.
    Figure paint(const XmlElement& shape, const Style& style) const;

private:
    DrawingPtr readShared(const XmlElement& element, const Style& inherited);

    const Document& document_;
    Budget& budget_;
    std::map<std::pair<const XmlElement*, std::uint64_t>, DrawingPtr> shared_;
};

}  // namespace platform::svg
