/*
 * Converts between text and doubles without the process's locale, and narrows doubles to integers
 * with a defined result for NaN and overflow. The take functions work as a small scanner: each
 * removes what it recognises from the front of the view and leaves the rest to the next.
 * takeNumber chains them on a copy, so a failed read leaves the caller's text untouched, and
 * parseNumber adds the demand that nothing remains.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "platform/core/Strings.h"

namespace platform {
namespace {

bool takeOneOf(std::string_view& text, std::string_view letters) {
    if (text.empty() || letters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

double takeSign(std::string_view& text) {
    if (takeOneOf(text, "-")) return -1;
    takeOneOf(text, "+");
    return 1;
}

/// Appends the leading digits to `value` and answers how many there were.
int takeDigits(std::string_view& text, double& value) {
    // `value` is not reset, so a second call goes on with the same number: for "12.5" the first
    // makes 12 and the one after the dot makes 125.
    int count = 0;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1), ++count) {
        value = value * 10 + (text.front() - '0');
    }
    return count;
}

double takeExponent(std::string_view& text) {
    std::string_view rest = text;
    if (!takeOneOf(rest, "eE")) return 0;
    const double sign = takeSign(rest);
    double exponent = 0;
    // The letter and sign are consumed only when digits follow, so "2em" reads as 2 and leaves
    // "em".
    if (takeDigits(rest, exponent) > 0) text = rest;
    return sign * exponent;
}

std::optional<double> parseHexadecimal(std::string_view digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // An empty text, a stray character and a value beyond 64 bits are all refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<double>(value);
}

std::string format(double value, std::ios::fmtflags notation, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(notation, std::ios::floatfield);
    // Negative zero compares equal to 0 and is replaced, so it never prints as "-0".
    out << std::setprecision(precision) << (value == 0 ? 0.0 : value);
    return out.str();
}

}  // namespace

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    // fmod keeps the sign, and the signed 64-bit step makes the wrap defined: -1 becomes
    // 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

int toIntBetween(double value, int lowest, int highest) {
    // Negated so that NaN, which fails every comparison, lands here too.
    if (!(value > lowest)) return lowest;
    return value < highest ? static_cast<int>(value) : highest;
}

std::optional<double> takeNumber(std::string_view& text) {
    std::string_view rest = text;
    const double sign = takeSign(rest);
    double digits = 0;
    const int whole = takeDigits(rest, digits);
    const int decimals = takeOneOf(rest, ".") ? takeDigits(rest, digits) : 0;
    if (whole + decimals == 0) return std::nullopt;
    // The decimals were read as whole digits and are taken back here: "2.5e1" gives 25 with
    // exponent 1 - 1 = 0.
    const double exponent = takeExponent(rest) - decimals;
    text = rest;
    // Without this, "0e999" would multiply 0 by infinity and give NaN.
    if (digits == 0) return 0.0;
    // Dividing by an exact power of ten rounds once, so "0.2" is the very double that 0.2 is in code.
    return sign * (exponent < 0 ? digits / std::pow(10.0, -exponent) : digits * std::pow(10.0, exponent));
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with("0x") || text.starts_with("0X")) return parseHexadecimal(text.substr(2));
    const auto number = takeNumber(text);
    return text.empty() ? number : std::nullopt;
}

std::string formatNumber(double value) {
    return format(value, {}, 15);
}

std::string formatFixed(double value, int decimals) {
    return format(value, std::ios::fixed, decimals);
}

}  // namespace platform
