#pragma once

#include <string_view>

#include "platform/display/Clip.h"

namespace velmora {

/// One line of the wish list. A new wish blinks between a light and a dark card, and its texts follow.
class WishLine final : public platform::Clip {
public:
    static constexpr std::string_view LAB_WISH_NEW = "new";
    static constexpr std::string_view LAB_WISH_SELECTED = "selected";
    static constexpr std::string_view LAB_WISH_OK = "ok";
    static constexpr std::string_view LAB_WISH_UNAVAILABLE = "unavailable";
    static constexpr std::string_view LAB_WISH_RED = "red";

    /// The look "new" starts its blink afresh; the others stand still.
    void showLook(std::string_view look);

private:
    void onCreated() override;
    void colorTexts(platform::Rgb color);
};

}  // namespace velmora
