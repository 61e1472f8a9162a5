#include "platform/render/Damage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// A change is cut around what hides it only when that hides this share of it: each piece costs a pass over the list,
/// and every figure in it is drawn once more.
constexpr double HIDDEN_SHARE = 0.5;

bool hidesEnough(const PixelRect& hole, const PixelRect& part) {
    return hole.area() >= HIDDEN_SHARE * part.area();
}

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

/// Adds to rectangles that do not overlap, so that they still do not and cover `added` too. One that `added` overlaps
/// is merged with it while that paints at most `allowance` times the pixels of both.
void addCovering(std::vector<PixelRect>& rects, const PixelRect& added, double allowance) {
    if (added.isEmpty()) return;
    const auto overlaps = [&](const PixelRect& rect) { return !rect.intersected(added).isEmpty(); };
    const auto found = std::find_if(rects.begin(), rects.end(), overlaps);
    if (found == rects.end()) return rects.push_back(added);

    const PixelRect other = *found;
    const PixelRect united = other.united(added);
    const double covered = other.area() + added.area() - other.intersected(added).area();
    if (united == other) return;
    if (united.area() <= allowance * covered) {
        rects.erase(found);
        return addCovering(rects, united, allowance);
    }
    for (const PixelRect& part : without(added, other)) addCovering(rects, part, allowance);
}

}  // namespace

std::vector<PixelRect> Damage::update(const DisplayList& list, const PixelRect& limit, const Interior& interior) {
    std::vector<Mark> before = std::exchange(marks_, {});
    marks_.reserve(list.size());
    for (const PaintItem& item : list)
        marks_.push_back({item.fingerprint(), item.visibleArea().intersected(limit), {}});

    // Walks both lists in step. What cannot be paired in order has appeared, gone, changed or changed its depth.
    auto unpaired = before.begin();
    for (std::size_t at = 0; at < marks_.size(); ++at) {
        const auto twin = std::find_if(unpaired, before.end(),
                                       [&](const Mark& old) { return old.fingerprint == marks_[at].fingerprint; });
        if (twin == before.end()) continue;
        unpaired = twin;
        unpaired->twin = at;
        marks_[at].twin = at;
        ++unpaired;
    }

    // What changed is painted again, but not where something above it that has stayed the same hides it.
    std::vector<std::optional<PixelRect>> interiors(list.size());
    const auto interiorAt = [&](std::size_t at) -> const PixelRect& {
        if (!interiors[at]) interiors[at] = interior ? interior(list[at]) : PixelRect{};
        return *interiors[at];
    };
    std::vector<PixelRect> rects;
    const auto addChange = [&](const PixelRect& area, const std::vector<Mark>& marks, std::size_t depth) {
        std::vector<PixelRect> parts{area};
        for (std::size_t above = depth + 1; above < marks.size() && !parts.empty(); ++above) {
            const auto& twin = marks[above].twin;
            if (!twin || marks[above].area.intersected(area).isEmpty()) continue;
            std::vector<PixelRect> left;
            for (const PixelRect& part : parts) {
                const bool worthAsking = hidesEnough(marks[above].area.intersected(part), part);
                const PixelRect hole = worthAsking ? part.intersected(interiorAt(*twin)) : PixelRect{};
                if (hidesEnough(hole, part)) {
                    for (const PixelRect& piece : without(part, hole)) left.push_back(piece);
                } else {
                    left.push_back(part);
                }
            }
            parts = std::move(left);
        }
        for (const PixelRect& part : parts) addCovering(rects, part, mergingAllowance_);
    };
    for (std::size_t at = 0; at < marks_.size(); ++at) {
        if (!marks_[at].twin) addChange(marks_[at].area, marks_, at);
    }
    for (std::size_t at = 0; at < before.size(); ++at) {
        if (!before[at].twin) addChange(before[at].area, before, at);
    }
    for (Mark& mark : marks_) mark.twin.reset();
    return rects;
}

}  // namespace platform
