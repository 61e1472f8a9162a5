/*
 * Compares each item's matrix, without its translation, with the one its content had in the
 * previous painting, so moving alone changes nothing; affects() reads the counts that the latest
 * update() left.
 */
#include "platform/render/Reshaping.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// Longer than the pause of a swing at either end.
constexpr int PAINTINGS_TO_REST = 60;

}  // namespace

void Reshaping::update(const DisplayList& list) {
    const auto before = std::exchange(byContent_, {});
    for (const PaintItem& item : list) {
        const Matrix& m = item.toImage;
        Record record{{m.a, m.b, m.c, m.d}};
        if (const auto old = before.find(item.contentKey); old != before.end()) {
            const bool changed = old->second.shape != record.shape;
            // Falls from 60 by one per unchanged painting and stops at 0.
            record.restlessPaintings = changed ? PAINTINGS_TO_REST : std::max(old->second.restlessPaintings - 1, 0);
        }
        // New content starts at 0; of items with one key, the first counts.
        byContent_.emplace(item.contentKey, record);
    }
}

bool Reshaping::affects(const PaintItem& item) const {
    const auto found = byContent_.find(item.contentKey);
    return found != byContent_.end() && found->second.restlessPaintings > 0;
}

}  // namespace platform
