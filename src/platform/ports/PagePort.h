#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The bridge to the script of the page that hosts the game. This base class is the absence of one.
class PagePort {
public:
    virtual ~PagePort() = default;

    virtual bool isAvailable() const { return false; }
    /// The answer of a function of the page, as text; nothing when it is missing, fails or answers nothing.
    virtual std::optional<std::string> call(std::string_view /*function*/,
                                            const std::vector<std::string>& /*arguments*/) {
        return std::nullopt;
    }
};

}  // namespace platform
