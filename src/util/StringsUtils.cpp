#include "util/StringsUtils.h"

#include "platform/core/Strings.h"
#include "platform/ports/TextPort.h"

namespace velmora::StringsUtils {
namespace {

constexpr struct {
    std::string_view letters;
    std::string_view plain;
} ACCENTS[] = {
    {"Š", "S"},      {"Œ", "Oe"},     {"Ž", "Z"},    {"š", "s"},    {"œ", "oe"},   {"ž", "z"},
    {"ÀÁÂÃÄÅ", "A"}, {"Æ", "Ae"},     {"Ç", "C"},    {"ÈÉÊË", "E"}, {"ÌÍÎÏ", "I"}, {"Ð", "D"},
    {"Ñ", "N"},      {"ÒÓÔÕÖØ", "O"}, {"ÙÚÛÜ", "U"}, {"ŸÝ", "Y"},   {"Þ", "Th"},   {"ß", "ss"},
    {"àáâãäå", "a"}, {"æ", "ae"},     {"ç", "c"},    {"èéêë", "e"}, {"ìíîï", "i"}, {"ð", "d"},
    {"ñ", "n"},      {"òóôõöø", "o"}, {"ùúûü", "u"}, {"ýÿ", "y"},   {"þ", "th"},
};

std::string comparable(const platform::TextPort& port, std::string_view id) {
    constexpr std::string_view CLOSING_QUOTE = "’";
    std::string plain(id);
    if (const auto at = plain.find(CLOSING_QUOTE); at != std::string::npos) {
        plain.replace(at, CLOSING_QUOTE.size(), "'");
    }
    return port.toLower(plain);
}

}  // namespace

bool isEqual(const platform::TextPort& port, std::string_view a, std::string_view b) {
    return a == b || comparable(port, a) == comparable(port, b);
}

std::string lineFeed(std::string_view text) {
    return platform::replaceAll(text, "\\n", "\n");
}

std::string decomposeUnicode(std::string_view text) {
    std::string result(text);
    for (const auto& accent : ACCENTS) {
        for (std::string_view letters = accent.letters; !letters.empty();) {
            const std::size_t size = platform::firstCharacterSize(letters);
            result = platform::replaceAll(result, letters.substr(0, size), accent.plain);
            letters.remove_prefix(size);
        }
    }
    return result;
}

}  // namespace velmora::StringsUtils
