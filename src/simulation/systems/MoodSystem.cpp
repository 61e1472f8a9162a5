/*
 * Adds each active activity's mood change for the frame to the player's mood, and asks the
 * activity to stop, with a sound, when the sum falls below the minimum. Without a player mood the
 * pass does nothing, whereas a deadline test throws.
 */
#include "simulation/systems/MoodSystem.h"

#include <stdexcept>

#include "constants/Names.h"
#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "ruxa/World.h"
#include "simulation/actions/Deadline.h"
#include "simulation/components/Activity.h"
#include "simulation/components/Modifiers.h"
#include "simulation/components/Mood.h"

namespace velmora {

MoodSystem::MoodSystem(SoundManager& sounds) : EntitySystem(ruxa::aspect<MoodModifier, Activity>()), sounds_(sounds) {}

void MoodSystem::deadLineMood(const Deadline& deadline) const {
    const auto* mood = world().findComponent<Mood>(Names::PLAYER);
    if (!mood) throw std::runtime_error("Trying to test a mood deadline, and no mood component existing.");
    deadline.test(mood->mood());
}

void MoodSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    auto* mood = world().findComponent<Mood>(Names::PLAYER);
    if (!mood) return;
    for (const ruxa::Entity* entity : entities) {
        Activity& activity = *entity->getComponent<Activity>();
        if (!activity.active) continue;
        const double unclamped = mood->mood() + entity->getComponent<MoodModifier>()->moodPerMs * world().getDelta();
        mood->setMood(unclamped);
        // Tests the raw sum, whatever setMood() has stored. From 0.2 above MIN, a change of -0.5
        // ends 0.3 below it and stops the activity; landing exactly on MIN does not. Obligations
        // go on without the sound.
        if (unclamped < Mood::MIN && activity.type != Activity::OBLIGATION) {
            activity.requestStop();
            sounds_.playSound(Sounds::SOUND_JAUGE_MORAL_0);
        }
    }
}

}  // namespace velmora
