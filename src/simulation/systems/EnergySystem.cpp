/*
 * Adds each active activity's energy change for the frame to the player's gauge, then lets
 * soundGauge() decide whether a limit was reached. Two flags remember which limit has already
 * sounded, so a gauge that stays at a limit sounds once. They carry over from frame to frame until
 * initialize() puts them back.
 */
#include "simulation/systems/EnergySystem.h"

#include <stdexcept>

#include "constants/Names.h"
#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "ruxa/World.h"
#include "simulation/actions/Deadline.h"
#include "simulation/components/Activity.h"
#include "simulation/components/Energy.h"
#include "simulation/components/Modifiers.h"
#include "simulation/components/Student.h"

namespace velmora {

namespace {

// The gap between the two keeps the sigh from repeating while the gauge hovers near empty.
constexpr double EMPTY_BELOW = 1;
constexpr double RECOVERED_ABOVE = 3;

}  // namespace

EnergySystem::EnergySystem(SoundManager& sounds)
    : EntitySystem(ruxa::aspect<EnergyModifier, Activity>()), sounds_(sounds) {}

void EnergySystem::initialize() {
    // Counting the full sound as played keeps a gauge that starts full silent until energy has
    // first gone down.
    fullEnergySoundPlayed_ = true;
    zeroEnergySoundPlayed_ = false;
}

void EnergySystem::deadLineEnergy(const Deadline& deadline) const {
    const auto* energy = world().findComponent<Energy>(Names::PLAYER);
    if (!energy) throw std::runtime_error("Trying to test an energy deadline, and no energy component existing.");
    deadline.test(energy->energy());
}

void EnergySystem::processEntities(std::span<ruxa::Entity* const> entities) {
    auto* energy = world().findComponent<Energy>(Names::PLAYER);
    if (!energy) return;
    for (const ruxa::Entity* entity : entities) {
        Activity& activity = *entity->getComponent<Activity>();
        if (!activity.active) continue;
        const double change = entity->getComponent<EnergyModifier>()->energyPerMs * world().getDelta();
        const double unclamped = energy->energy() + change;
        // With 0.5 left and a change of -0.8 the sum is -0.3: the gauge is set to 0 and the
        // activity is asked to stop, without a call to soundGauge(). An obligation goes on
        // whatever the sum.
        if (unclamped < 0 && activity.type != Activity::OBLIGATION) {
            energy->setEnergy(0);
            activity.requestStop();
        } else {
            energy->setEnergy(unclamped);
            soundGauge(*energy, change);
        }
    }
}

void EnergySystem::soundGauge(const Energy& energy, double change) {
    if (change < 0) fullEnergySoundPlayed_ = false;
    // After the empty sound at 0.8, a rise to 2 and a fall to 0.9 stay silent; only a gain that
    // ends above 3 lets it sound again.
    if (change > 0 && energy.energy() > RECOVERED_ABOVE) zeroEnergySoundPlayed_ = false;

    const bool becameFull = !fullEnergySoundPlayed_ && energy.energy() >= energy.maxEnergy();
    const bool becameEmpty = !zeroEnergySoundPlayed_ && energy.energy() < EMPTY_BELOW;
    if (!becameFull && !becameEmpty) return;

    const auto* student = world().findComponent<Student>(Names::PLAYER);
    const bool female = student && student->isFemale();
    if (becameFull) {
        sounds_.playSound(female ? Sounds::SOUND_JAUGE_ENERGY_100_F : Sounds::SOUND_JAUGE_ENERGY_100_M);
    } else {
        sounds_.playSound(female ? Sounds::SOUND_JAUGE_ENERGY_0_F : Sounds::SOUND_JAUGE_ENERGY_0_M);
    }
    // Playing one sound marks it as played and makes the other possible again.
    fullEnergySoundPlayed_ = becameFull;
    zeroEnergySoundPlayed_ = !becameFull;
}

}  // namespace velmora
