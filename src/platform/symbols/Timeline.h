#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The frames on which a child stands; by default all.
class FrameSet {
public:
    static constexpr int MAX_FRAME = 100000;

    struct Range {
        int first = 1;
        int last = MAX_FRAME;

        bool operator==(const Range&) const = default;
    };

    FrameSet() : ranges_(1) {}
    explicit FrameSet(std::vector<Range> ranges);

    bool has(int frame) const;
    FrameSet intersected(const FrameSet& other) const;

    bool operator==(const FrameSet&) const = default;

private:
    std::vector<Range> ranges_;  ///< In order, and apart from each other.
};

/// The frames of a clip: how many, their labels, and what happens on reaching them.
struct Timeline {
    struct Action {
        int frame = 1;  ///< Where the timeline goes.
        bool plays = false;
    };

    std::optional<int> frameOf(std::string_view label) const;
    /// The label on or nearest before the frame; empty when there is none.
    std::string_view labelAt(int frame) const;
    /// The last frame that has the same label as `frame`.
    int endOfLabelAt(int frame) const;

    int length = 1;
    bool plays = false;
    std::map<int, std::string> labels;
    std::map<int, Action> actions;
};

}  // namespace platform
