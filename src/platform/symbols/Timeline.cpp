/*
 * Keeps frame sets as sorted, separate ranges, and answers questions about labels from a map
 * ordered by frame, in which a label holds until the frame before the next one.
 */
#include "platform/symbols/Timeline.h"

#include <algorithm>

namespace platform {

// Sorting lets one pass merge ranges that overlap or touch: 1 to 5 and 6 to 9 become 1 to 9. Equal
// sets thus have equal ranges, on which operator== relies. Reversed ranges are dropped.
FrameSet::FrameSet(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](Range a, Range b) { return a.first < b.first; });
    for (const Range range : ranges) {
        if (range.first > range.last) continue;
        if (!ranges_.empty() && range.first <= ranges_.back().last + 1) {
            ranges_.back().last = std::max(ranges_.back().last, range.last);
        } else {
            ranges_.push_back(range);
        }
    }
}

bool FrameSet::has(int frame) const {
    return std::any_of(ranges_.begin(), ranges_.end(), [&](Range r) { return frame >= r.first && frame <= r.last; });
}

// Without any overlap the result has no frames at all, unlike a default set, which has them all.
FrameSet FrameSet::intersected(const FrameSet& other) const {
    std::vector<Range> common;
    for (const Range a : ranges_) {
        for (const Range b : other.ranges_) {
            const Range overlap{std::max(a.first, b.first), std::min(a.last, b.last)};
            if (overlap.first <= overlap.last) common.push_back(overlap);
        }
    }
    return FrameSet(std::move(common));
}

// When a label occurs twice, the earliest frame wins.
std::optional<int> Timeline::frameOf(std::string_view label) const {
    for (const auto& [frame, name] : labels) {
        if (name == label) return frame;
    }
    return std::nullopt;
}

// The view points into `labels` and is valid only as long as that entry.
std::string_view Timeline::labelAt(int frame) const {
    const auto after = labels.upper_bound(frame);
    return after == labels.begin() ? std::string_view() : std::string_view(std::prev(after)->second);
}

// With labels on 1 and 10 and a length of 20, frame 4 gives 9 and frame 12 gives 20.
int Timeline::endOfLabelAt(int frame) const {
    const auto after = labels.upper_bound(frame);
    return after == labels.end() ? length : after->first - 1;
}

}  // namespace platform
