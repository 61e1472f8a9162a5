#pragma once

#include "ruxa/Component.h"

namespace velmora {

/// How an activity changes the energy while it runs.
struct EnergyModifier final : ruxa::Component {
    explicit EnergyModifier(double rate) : energyPerMs(rate) {}

    double energyPerMs;
};

/// How an activity changes the mood while it runs.
struct MoodModifier final : ruxa::Component {
    explicit MoodModifier(double rate) : moodPerMs(rate) {}

    double moodPerMs;
};

}  // namespace velmora
