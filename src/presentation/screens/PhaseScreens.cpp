/*
 * Fills the validation window with a text chosen by the current phase and by whether wishes are
 * available, and sets up the admission form from the same phase number. Either window may be
 * absent and is then passed over. No state is kept here: the systems are read afresh at each
 * set-up.
 */
#include "presentation/screens/PhaseScreens.h"

#include <array>

#include "constants/Texts.h"
#include "content/L10n.h"
#include "presentation/Lookups.h"
#include "simulation/components/GameLevel.h"
#include "simulation/systems/GameLevelSystem.h"
#include "simulation/systems/ValidationSystem.h"
#include "simulation/systems/WishSystem.h"
#include "util/Log.h"
#include "views/Fill.h"
#include "views/viewComponents/Gui.h"
#include "views/viewComponents/ReportWindows.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

void PhaseScreens::setUp(Gui& gui, const Game& /*game*/, ScreenWiring& /*wiring*/) {
    if (const auto window = gui.getViewComponent<ValidationWindow>()) fill::text(*window, "label", notice());
    const auto form = gui.getViewComponent<KVZForm>();
    if (form && gui.shows(Game::KVZ)) setUpForm(*form);
}

std::string PhaseScreens::notice() const {
    constexpr std::array PROPOSAL = {Texts::VALIDATION_1, Texts::VALIDATION_2, Texts::VALIDATION_3};
    constexpr std::array NO_PROPOSAL = {Texts::VALIDATION_NONE_1, Texts::VALIDATION_NONE_2, Texts::VALIDATION_NONE_3};

    int phase = validation_.getCurrentPhase();
    if (phase < 1 || phase > ValidationSystem::LAST_PHASE) {
        Log::w("FIXME: should not call validation this soon");
        phase = 1;
    }
    // Phases count from 1 and the arrays from 0, so phase 3 reads VALIDATION_3 at index 2.
    // LAST_PHASE must not exceed the three entries of each array.
    const auto index = static_cast<std::size_t>(phase - 1);
    const GameLevel* level = levels_.getCurrentGameLevel();
    const TagValue name(Texts::TAG_NAME, level ? level->name : std::string());
    std::string proposal = texts_.localize(PROPOSAL[index], {name});
    if (wishes_.getNumberOfWishesForState(Wish::AVAILABLE) > 0) return proposal;
    // Keeps the first line of the proposal as the heading and drops the rest. A proposal without a
    // line break is kept whole, since find then returns npos.
    const std::string heading = proposal.substr(0, proposal.find('\n'));
    return heading + '\n' + texts_.localize(NO_PROPOSAL[index], {name});
}

void PhaseScreens::setUpForm(KVZForm& form) const {
    const int phase = validation_.getCurrentPhase();
    // Phase 0 or a closed validation leaves the form closable, with its search and wishes
    // untouched.
    const bool answerAwaited = phase > 0 && !validation_.isClosedValidation();
    form.close().setVisible(!answerAwaited);
    if (answerAwaited) {
        form.disableSearch();
        form.disableWishes();
    }
    Log::d(this, Game::KVZ, "current phase ", phase, answerAwaited ? "invisible" : "visible");
}

}  // namespace velmora
