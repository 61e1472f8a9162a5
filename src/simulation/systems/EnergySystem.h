#pragma once

#include "ruxa/EntitySystem.h"

namespace velmora {

class Deadline;
class Energy;
class SoundManager;

/// Applies the running activity's energy rate, stops an activity that the student is too tired for, and sounds the
/// full and the empty gauge.
class EnergySystem final : public ruxa::EntitySystem {
public:
    explicit EnergySystem(SoundManager& sounds);

    void initialize() override;
    /// Throws std::runtime_error when the player has no energy.
    void deadLineEnergy(const Deadline& deadline) const;

private:
    void processEntities(std::span<ruxa::Entity* const> entities) override;
    void soundGauge(const Energy& energy, double change);

    SoundManager& sounds_;
    bool fullEnergySoundPlayed_ = true;
    bool zeroEnergySoundPlayed_ = false;
};

}  // namespace velmora
