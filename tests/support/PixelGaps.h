#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/ports/Canvas.h"

namespace platform {

/// How two pictures of one size differ, each pixel counting by its most different channel.
struct PixelGaps {
    /// Two ways of painting smooth an edge a little differently; what is misplaced or left over is far above this.
    static constexpr int VISIBLE = 48;

    PixelGaps(const Pixels& a, const Pixels& b) {
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            if (a.values[i] == b.values.at(i)) continue;
            int gap = 0;
            for (const unsigned shift : {0U, 8U, 16U}) {
                const auto channel = [&](const Pixels& pixels) {
                    return static_cast<int>(pixels.values[i] >> shift & 0xFFU);
                };
                gap = std::max(gap, std::abs(channel(a) - channel(b)));
            }
            visible += gap > VISIBLE ? 1 : 0;
            mean += gap / static_cast<double>(a.values.size());
        }
    }

    /// Whether they differ by no more than the smoothing of some edges.
    bool areNegligible() const { return visible == 0 && mean < 0.05; }

    int visible = 0;
    double mean = 0;
};

}  // namespace platform
