/*
 * Adds the elapsed time to the active activity's completion and requests its stop when it is full
 * or no longer available. The stop is only a request: ActivitySystem clears `active` when it next
 * processes the activity. Queries, resets and deadline tests reach the same completion by activity
 * id through the index.
 */
#include "simulation/systems/ActivityCompletionSystem.h"

#include <cmath>
#include <stdexcept>

#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "ruxa/World.h"
#include "simulation/actions/Deadline.h"
#include "simulation/components/Completion.h"

namespace velmora {

ActivityCompletionSystem::ActivityCompletionSystem(SoundManager& sounds)
    : EntitySystem(ruxa::aspect<Completion, Activity>()), sounds_(sounds) {}

double ActivityCompletionSystem::getActivityCompletion(int id) const {
    // A completion that is not a number reads 0, so callers can compare the result.
    const auto* progress = index_.find<Completion>(id);
    return progress && !std::isnan(progress->completion()) ? progress->completion() : 0;
}

void ActivityCompletionSystem::resetActivity(int id) {
    auto* progress = index_.find<Completion>(id);
    if (!progress) throw std::runtime_error("Trying to reset an activity with no completion component.");
    progress->setCompletion(0);
}

void ActivityCompletionSystem::deadlineActivity(int id, const Deadline& deadline) const {
    const auto* progress = index_.find<Completion>(id);
    if (!progress) throw std::runtime_error("Trying to test a deadline on an activity with no completion component.");
    deadline.test(progress->completion());
}

void ActivityCompletionSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    for (const ruxa::Entity* entity : entities) {
        Activity& activity = *entity->getComponent<Activity>();
        // An activity already asked to stop gains no more time, so the sound is not played again
        // while the stop is pending.
        if (!activity.active || activity.toDeactivate()) continue;
        if (!activity.available) {
            activity.requestStop();
            continue;
        }
        Completion& progress = *entity->getComponent<Completion>();
        progress.msCompleted += world().getDelta();
        if (progress.completion() >= 1) {
            sounds_.playSound(Sounds::SOUND_JAUGE_100);
            // With autoReset the next launch starts from nothing; without it the time is kept and
            // the activity stays complete.
            if (progress.autoReset) progress.msCompleted = 0;
            activity.requestStop();
        }
    }
}

}  // namespace velmora
