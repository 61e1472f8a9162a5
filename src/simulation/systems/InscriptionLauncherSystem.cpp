/*
 * Compares the current activity with the flag from the previous frame and requests the form only
 * on the change, so two VOEUX activities in direct succession open it once.
 */
#include "simulation/systems/InscriptionLauncherSystem.h"

#include "constants/GameActions.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Game.h"
#include "simulation/systems/ActivitySystem.h"

namespace velmora {

void InscriptionLauncherSystem::process() {
    const Activity* current = activities_.getCurrentActivity();
    const bool wantsForm = current && current->type == Activity::VOEUX;
    if (wantsForm && !inInscription_) actions_.request(GameActions::PUSH_GAME_STATE, Game::KVZ);
    inInscription_ = wantsForm;
}

}  // namespace velmora
