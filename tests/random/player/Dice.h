#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/core/Random.h"
#include "platform/graphics/Geometry.h"

namespace velmora::test {

/// The random player's own chance, apart from the game's. A seed gives the same throws on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    bool chance(double probability) { return random_.next() < probability; }
    double between(double low, double high) { return low + (high - low) * random_.next(); }
    int below(int limit) { return static_cast<int>(between(0, limit)); }

    platform::Point pointIn(const platform::Rect& area) {
        return {between(area.x, area.right()), between(area.y, area.bottom())};
    }

    /// One of the items, of which there must be some, as often as its `weight` says.
    template <class Items>
    auto weighted(Items& items) {
        double total = 0;
        for (const auto& item : items) total += item.weight;
        double left = between(0, total);
        auto item = std::begin(items);
        while ((left -= item->weight) >= 0 && std::next(item) != std::end(items)) ++item;
        return item;
    }

private:
    platform::Random random_;
};

}  // namespace velmora::test
