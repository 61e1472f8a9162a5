/*
 * Turns the text of SVG attributes into numbers, colours and matrices, and throws FormatError with
 * an excerpt of the text where it does not fit. Lists are read through a string_view that serves
 * as a cursor: separators are skipped, then takeListNumber takes one number off the front. The
 * readers of single numbers, shares and attributes all end in that same loop, so its range check
 * covers them and the arguments of transforms too.
 */
#include "platform/symbols/svg/Values.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace platform::svg {
namespace {

/// Far beyond any drawing, and well within what the painters can compute with.
constexpr double MAX_MAGNITUDE = 1e6;
constexpr std::size_t MAX_QUOTED = 40;

std::string quoted(std::string_view text) {
    // Advances by whole characters so that the cut does not split one; the excerpt may therefore
    // run a few bytes past MAX_QUOTED.
    std::size_t end = 0;
    while (end < std::min(text.size(), MAX_QUOTED)) end += firstCharacterSize(text.substr(end));
    return " \"" + std::string(text.substr(0, end)) + (end < text.size() ? "...\"" : "\"");
}

Matrix transformStep(std::string_view name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    // The tangent of the angle, as sine over cosine. It is a lambda because `v` may be empty, so
    // it must run only after the count is checked.
    const auto slope = [&] { return Matrix::rotation(v[0]).b / Matrix::rotation(v[0]).a; };
    if (name == "translate" && (count == 1 || count == 2)) return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    // With one value, back() is also the first: "scale(2)" gives 2 and 2, "scale(2,3)" gives 2 and
    // 3.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) {
        // Read from right to left: moves the given centre to the origin, turns, and moves it back.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if (name == "skewX" && count == 1) return {1, 0, slope(), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, slope(), 0, 1, 0, 0};
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    throw FormatError("bad transform", name);
}

}  // namespace

FormatError::FormatError(std::string_view problem, std::string_view culprit)
    : std::runtime_error(std::string(problem) + quoted(culprit)) {}

void skipSeparators(std::string_view& text) {
    // Text of nothing but separators gives npos, which min turns into the full size, leaving the
    // view empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
}

double takeListNumber(std::string_view& text) {
    skipSeparators(text);
    const std::string_view start = text;
    const auto number = takeNumber(text);
    if (!number) throw FormatError("expected a number at", start);
    // Negated so that NaN, for which every comparison is false, is rejected as well.
    if (!(std::abs(*number) <= MAX_MAGNITUDE)) throw FormatError("number out of range", start);
    return *number;
}

double readNumber(std::string_view text) {
    // The count of 1 makes front() valid: empty text throws before it is reached.
    return readNumbers(text, 1).front();
}

std::vector<double> readNumbers(std::string_view text) {
    std::vector<double> numbers;
    // Skipping before each emptiness test lets "1, 2 " end cleanly after 2 instead of asking for a
    // third number.
    for (skipSeparators(text); !text.empty(); skipSeparators(text)) numbers.push_back(takeListNumber(text));
    return numbers;
}

std::vector<double> readNumbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers = readNumbers(text);
    if (numbers.size() != count) throw FormatError("expected " + std::to_string(count) + " number(s) in", text);
    return numbers;
}

double readShare(std::string_view text) {
    // "25%" and "0.25" both give 0.25.
    return text.ends_with('%') ? readNumber(text.substr(0, text.size() - 1)) / 100 : readNumber(text);
}

double numberOf(const XmlElement& element, std::string_view attribute, double absent) {
    const std::string* text = element.findAttribute(attribute);
    // `absent` stands in only for a missing attribute; one that is present but empty throws.
    return text ? readNumber(*text) : absent;
}

double opacityOf(const XmlElement& element, std::string_view attribute) {
    return std::clamp(numberOf(element, attribute, 1), 0.0, 1.0);
}

Rgb readColor(std::string_view text) {
    if (text == "white") return 0xFFFFFF;
    if (text == "black") return 0x000000;
    std::string digits = "0x";
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 7)) {
        // The short form doubles each digit, so "#f80" becomes "0xff8800".
        for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    }
    const auto value = parseNumber(digits);
    if (!value) throw FormatError("bad colour", text);
    return toUint32(*value);
}

Matrix readTransform(std::string_view text) {
    Matrix matrix;
    for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')');
        // A missing "(" is caught too, since npos is greater than any position of ")".
        if (close == std::string_view::npos || open > close) throw FormatError("bad transform", text);
        // Each step is multiplied on the right, so the last one written acts first:
        // "translate(10,0) scale(2)" takes x = 3 to 6 and then to 16.
        matrix =
            matrix * transformStep(trim(text.substr(0, open)), readNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return matrix;
}

}  // namespace platform::svg
