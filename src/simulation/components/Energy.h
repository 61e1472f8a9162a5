/*
 * Keeps a value between two bounds by limiting what each setter is given: the minimum cannot pass
 * the current maximum, nor the maximum the current minimum.
 */
#pragma once

#include <algorithm>

#include "ruxa/Component.h"

namespace velmora {

/// The student's energy, always within its bounds.
class Energy final : public ruxa::Component {
public:
    explicit Energy(double min = 0, double max = 100, double value = 100) : minEnergy_(min), energy_(min) {
        // The maximum comes first because `setEnergy` clamps to the bounds of the moment, and
        // `maxEnergy_` is still 0 here.
        setMaxEnergy(max);
        setEnergy(value);
    }

    double minEnergy() const { return minEnergy_; }
    double maxEnergy() const { return maxEnergy_; }
    double energy() const { return energy_; }

    void setMinEnergy(double min) { minEnergy_ = std::min(min, maxEnergy_); }
    void setMaxEnergy(double max) { maxEnergy_ = std::max(max, minEnergy_); }
    void setEnergy(double value) { energy_ = std::min(std::max(value, minEnergy_), maxEnergy_); }

private:
    double minEnergy_;
    double maxEnergy_ = 0;
    double energy_;
};

}  // namespace velmora
