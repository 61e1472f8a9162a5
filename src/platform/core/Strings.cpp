/*
 * Cuts, searches and measures text, and checks that it is well-formed UTF-8. The views that trim
 * and split return point into the caller's text, which must outlive them, while replaceAll builds
 * a new string. The UTF-8 functions rest on one test for continuation bytes, by which a character
 * reaches up to the next byte that is not one.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

bool isValidCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (bytes.size() == 1) return lead < 0x80;
    // The lead byte announces the size; 0 marks a byte that cannot lead several, and matches no
    // size here.
    const std::size_t announced = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (bytes.size() != announced) return false;

    // Keeps the payload bits of the lead byte: a size of 3 gives the mask 0x0F.
    char32_t code = lead & (0x7FU >> announced);
    for (const char byte : bytes.substr(1)) code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    constexpr std::array<char32_t, 5> LOWEST_BY_SIZE{0, 0, 0x80, 0x800, 0x10000};
    // Refuses code points spelt longer than needed, such as C0 80 for 0, as well as surrogates and
    // values above the Unicode range.
    return code >= LOWEST_BY_SIZE[announced] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (const auto piece = trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // Skips one separator byte as well; the bound matters for the last piece, which has none
        // after it.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    // An empty pattern would match forever, so it leaves the text as it is. Replacements are not
    // searched again.
    while (!pattern.empty()) {
        const std::size_t found = text.find(pattern);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::size_t firstCharacterSize(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t size = 1;
    while (size < text.size() && isContinuation(text[size])) ++size;
    return size;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char byte : text) {
        // Characters of four bytes lie beyond 0xFFFF and take a surrogate pair in UTF-16.
        if (!isContinuation(byte)) length += static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
    }
    return length;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t size = firstCharacterSize(text);
        if (!isValidCharacter(text.substr(0, size))) return false;
        text.remove_prefix(size);
    }
    return true;
}

}  // namespace platform
