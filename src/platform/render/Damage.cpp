#include "platform/render/Damage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

void addMerging(std::vector<PixelRect>& rects, PixelRect added) {
    if (added.isEmpty()) return;
    const auto overlaps = [&](const PixelRect& rect) { return !rect.intersected(added).isEmpty(); };
    for (auto found = std::find_if(rects.begin(), rects.end(), overlaps); found != rects.end();
         found = std::find_if(rects.begin(), rects.end(), overlaps)) {
        added = added.united(*found);
        rects.erase(found);
    }
    rects.push_back(added);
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
            addMerging(rects, mark.area);
            continue;
        }
        for (; unpaired != twin; ++unpaired) addMerging(rects, unpaired->area);
        ++unpaired;
    }
    for (; unpaired != before.end(); ++unpaired) addMerging(rects, unpaired->area);
    return rects;
}

}  // namespace platform
