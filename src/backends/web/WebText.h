/*
 * Gives the game its text services by forwarding to one script object, so each call is
 * synchronous; the lower-casing of pure ASCII text is done in C++ without that crossing.
 */
#pragma once

#include <emscripten/val.h>

#include "platform/ports/TextPort.h"

namespace velmora::web {

/// Measures, maps and sorts texts with page/text.js.
class WebText final : public platform::TextPort {
public:
    explicit WebText(emscripten::val text) : text_(std::move(text)) {}

    double measure(std::string_view text, const platform::Font& font) override;
    std::string toLower(std::string_view text) const override;
    std::string toUpper(std::string_view text) const override;
    int collate(std::string_view a, std::string_view b) const override;

private:
    emscripten::val text_;
};

}  // namespace velmora::web
