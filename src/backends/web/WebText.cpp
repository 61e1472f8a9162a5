#include "backends/web/WebText.h"

#include <algorithm>

namespace velmora::web {

double WebText::measure(std::string_view text, const platform::Font& font) {
    return text_.call<double>("measure", std::string(text), font.size, font.weight, font.letterSpacing);
}

std::string WebText::toLower(std::string_view text) const {
    // Ids are compared this way all the time, and most are ASCII: those need not cross over to the script.
    std::string result(text);
    if (std::any_of(text.begin(), text.end(), [](char byte) { return byte & 0x80; })) {
        return text_.call<std::string>("toLower", result);
    }
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

std::string WebText::toUpper(std::string_view text) const {
    return text_.call<std::string>("toUpper", std::string(text));
}

int WebText::collate(std::string_view a, std::string_view b) const {
    return text_.call<int>("collate", std::string(a), std::string(b));
}

}  // namespace velmora::web
