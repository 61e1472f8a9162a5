#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::headless {

/// A JSON value, written on one line.
class Json {
public:
    // Implicit, so that answers read like the JSON they make.
    // NOLINTBEGIN(google-explicit-constructor)
    Json() : text_("null") {}
    Json(bool value) : text_(value ? "true" : "false") {}
    Json(int value) : text_(std::to_string(value)) {}
    Json(double value);
    Json(const std::string& value);
    Json(const char* value) : Json(std::string(value)) {}
    template <class Value>
    Json(const std::optional<Value>& value) : Json(value ? Json(*value) : Json()) {}
    template <class Value>
    Json(const std::vector<Value>& values) : Json(array(values, [](const Value& value) { return Json(value); })) {}
    // NOLINTEND(google-explicit-constructor)

    static Json object() { return verbatim("{}"); }

    template <class Value, class Convert>
    static Json array(const std::vector<Value>& values, Convert convert) {
        Json list = verbatim("[]");
        for (const Value& value : values) list.insert(convert(value).text());
        return list;
    }

    /// Adds a member to an object.
    Json& with(const char* key, const Json& value) { return insert(Json(key).text() + ": " + value.text()); }

    const std::string& text() const { return text_; }

private:
    static Json verbatim(std::string_view text);
    Json& insert(const std::string& item);

    std::string text_;
};

}  // namespace velmora::headless
