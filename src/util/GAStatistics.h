#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class PagePort;
}

namespace velmora {

/// Reports the result of each finished level to the page that hosts the game, if there is one.
class GAStatistics {
public:
    explicit GAStatistics(platform::PagePort& page) : page_(page) {}

    /// Keeps the persona and the difficulty of the level being launched.
    void setData(std::string_view profile, std::uint32_t difficulty);
    void sendStatistics(bool victory) const;

private:
    platform::PagePort& page_;
    std::string profile_;
    std::uint32_t difficulty_ = 0;
};

}  // namespace velmora
