#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Xml.h"
#include "platform/graphics/Paint.h"

/// The reader of symbol libraries.
namespace platform::svg {

/// Something wrong in the element being read. Document::reading adds the file and the element.
struct FormatError : std::runtime_error {
    FormatError(std::string_view problem, std::string_view culprit);
};

/// Removes the blanks and the comma that may stand between numbers.
void skipSeparators(std::string_view& text);
/// Reads the next number of a list.
double takeListNumber(std::string_view& text);

double readNumber(std::string_view text);
std::vector<double> readNumbers(std::string_view text);
/// Exactly `count` of them.
std::vector<double> readNumbers(std::string_view text, std::size_t count);
/// A number or a percentage.
double readShare(std::string_view text);
double numberOf(const XmlElement& element, std::string_view attribute, double absent = 0);
/// Kept between 0 and 1; absent is 1.
double opacityOf(const XmlElement& element, std::string_view attribute);

Rgb readColor(std::string_view text);
Matrix readTransform(std::string_view text);

template <class Value>
Value readKeyword(std::string_view text, std::initializer_list<std::pair<std::string_view, Value>> keywords) {
    for (const auto& [keyword, value] : keywords) {
        if (keyword == text) return value;
    }
    throw FormatError("unknown keyword", text);
}

}  // namespace platform::svg
