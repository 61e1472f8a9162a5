#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Paint.h"

namespace platform {

/// What takes knowledge of fonts or of Unicode. All texts are UTF-8.
class TextPort {
public:
    virtual ~TextPort() = default;

    /// The advance of one line, without hinting, so that it is the same at every scale.
    virtual double measure(std::string_view text, const Font& font) = 0;

    virtual std::string toLower(std::string_view text) const = 0;
    virtual std::string toUpper(std::string_view text) const = 0;
    /// Negative, 0 or positive as `a` sorts before, with or after `b` in the locale fr-FR.
    virtual int collate(std::string_view a, std::string_view b) const = 0;
};

}  // namespace platform
