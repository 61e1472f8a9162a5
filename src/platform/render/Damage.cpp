#include "platform/render/Damage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// Two overlapping rectangles are painted as one while that paints at most this share more than they cover; beyond it,
/// as things that fly apart would, the new one is cut around the other.
constexpr double MERGE_WASTE = 1.3;

/// The parts of `rect` outside `hole`, which overlaps it: up to four bands, above, below, left and right.
std::vector<PixelRect> without(const PixelRect& rect, const PixelRect& hole) {
    const int top = std::max(rect.y, hole.y);
    const int bottom = std::min(rect.y + rect.height, hole.y + hole.height);
    const std::vector<PixelRect> parts{
        {rect.x, rect.y, rect.width, top - rect.y},
        {rect.x, bottom, rect.width, rect.y + rect.height - bottom},
        {rect.x, top, hole.x - rect.x, bottom - top},
        {hole.x + hole.width, top, rect.x + rect.width - hole.x - hole.width, bottom - top},
    };
    std::vector<PixelRect> outside;
    for (const PixelRect& part : parts) {
        if (!part.isEmpty()) outside.push_back(part);
    }
    return outside;
}

/// Adds to rectangles that do not overlap, so that they still do not and cover `added` too.
void addCovering(std::vector<PixelRect>& rects, const PixelRect& added) {
    if (added.isEmpty()) return;
    const auto overlaps = [&](const PixelRect& rect) { return !rect.intersected(added).isEmpty(); };
    const auto found = std::find_if(rects.begin(), rects.end(), overlaps);
    if (found == rects.end()) return rects.push_back(added);

    const PixelRect other = *found;
    const PixelRect united = other.united(added);
    const double covered = other.area() + added.area() - other.intersected(added).area();
    if (united == other) return;
    if (united.area() <= MERGE_WASTE * covered) {
        rects.erase(found);
        return addCovering(rects, united);
    }
    for (const PixelRect& part : without(added, other)) addCovering(rects, part);
}

}  // namespace

std::vector<PixelRect> Damage::update(const DisplayList& list, const PixelRect& limit) {
    const std::vector<Mark> before = std::exchange(marks_, {});
    marks_.reserve(list.size());
    for (const PaintItem& item : list) marks_.push_back({item.fingerprint(), item.visibleArea().intersected(limit)});

    // Walks both lists in step. What cannot be paired in order has appeared, gone, changed or changed its depth.
    std::vector<PixelRect> rects;
    auto unpaired = before.begin();
    for (const Mark& mark : marks_) {
        const auto twin =
            std::find_if(unpaired, before.end(), [&](const Mark& old) { return old.fingerprint == mark.fingerprint; });
        if (twin == before.end()) {
            addCovering(rects, mark.area);
            continue;
        }
        for (; unpaired != twin; ++unpaired) addCovering(rects, unpaired->area);
        ++unpaired;
    }
    for (; unpaired != before.end(); ++unpaired) addCovering(rects, unpaired->area);
    return rects;
}

}  // namespace platform
