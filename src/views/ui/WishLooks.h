#pragma once

#include <optional>
#include <string_view>

#include "simulation/components/Wish.h"

// Which frames of the wishes page tell the truth about a wish, and about the list. The words are in the drawings.
namespace velmora {

/// The frame of the guide and of the footer that says nothing.
inline constexpr std::string_view NO_GUIDANCE = "blank";

/// Where one wish stands.
struct WishSituation {
    Wish::Status status = Wish::UNSET;
    bool answerable = false;   ///< It is the proposal, and the player may answer it now.
    bool reorderable = false;  ///< The list may be reordered, and is long enough for that.
    bool first = false;        ///< It is on the top line.
    int phase = 0;
    bool placeTaken = false;   ///< Some wish of the list is confirmed.
    bool judgedAgain = false;  ///< A later phase will judge the wishes again.

    bool movable() const { return reorderable && (status == Wish::UNSET || status == Wish::VALIDATED); }

    std::string_view closedLook() const;
    /// The label of the line's status caption.
    std::string_view caption() const;
    /// The footer's label while the line is open.
    std::string_view hint() const;
    /// Nothing when the open line has no buttons.
    std::optional<int> panelFrame() const;
};

/// Where the list stands.
struct WishListSituation {
    int count = 0;
    int phase = 0;
    bool orderingOpen = false;
    bool hasUnset = false;
    bool hasProposal = false;  ///< A line may be answered now.
    bool placeHeld = false;
    bool placeTaken = false;

    /// The label of the line of guidance above the list.
    std::string_view guide() const;
    /// The footer's label while no line is open.
    std::string_view hint() const;
};

}  // namespace velmora
