/*
 * Builds JSON directly as text: a value is complete as soon as it is constructed, and lists and
 * objects grow by inserting before their closing bracket.
 */
#include "backends/headless/playtest/Json.h"

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace velmora::headless {

// JSON has no way to write NaN or infinity, so these become null.
Json::Json(double value) : text_(std::isfinite(value) ? platform::formatNumber(value) : "null") {}

Json::Json(const std::string& value) : text_("\"") {
    constexpr std::string_view HEX = "0123456789abcdef";
    const bool utf8 = platform::isValidUtf8(value);
    for (const char letter : value) {
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == '"' || letter == '\\') {
            text_ += {'\\', letter};
        } else if (letter == '\n') {
            text_ += "\\n";
        } else if (byte < ' ' || (byte >= 0x80 && !utf8)) {
            text_ += {'\\', 'u', '0', '0', HEX[byte / 16], HEX[byte % 16]};
        } else {
            text_ += letter;
        }
    }
    text_ += '"';
}

Json Json::verbatim(std::string_view text) {
    Json value;
    value.text_ = text;
    return value;
}

// Must be called only on a list or an object. A length of 2 means that it is still empty and needs
// no comma: "[]" becomes "[1]", then "[1, 2]".
Json& Json::insert(const std::string& item) {
    text_.insert(text_.size() - 1, text_.size() > 2 ? ", " + item : item);
    return *this;
}

}  // namespace velmora::headless
