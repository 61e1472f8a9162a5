#include "presentation/screens/PhaseScreens.h"

#include <array>

#include "constants/Texts.h"
#include "content/L10n.h"
#include "platform/display/TextField.h"
#include "presentation/Lookups.h"
#include "simulation/components/Student.h"
#include "simulation/systems/ValidationSystem.h"
#include "simulation/systems/WishSystem.h"
#include "util/Log.h"
#include "views/Fill.h"
#include "views/viewComponents/Gui.h"
#include "views/viewComponents/ReportWindows.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

void PhaseScreens::setUp(Gui& gui, const Game& /*game*/, ScreenWiring& /*wiring*/) {
    if (const auto notice = gui.getViewComponent<ValidationWindow>())
        fill::text(*notice, "label", aboutStudent(noticeId()));
    const auto form = gui.getViewComponent<KVZForm>();
    if (form && gui.shows(Game::KVZ)) setUpForm(*form);
}

std::string_view PhaseScreens::noticeId() const {
    constexpr std::array PROPOSAL = {Texts::VALIDATION_1, Texts::VALIDATION_2, Texts::VALIDATION_3};
    constexpr std::array NO_PROPOSAL = {Texts::VALIDATION_NONE_1, Texts::VALIDATION_NONE_2, Texts::VALIDATION_NONE_3};

    int phase = validation_.getCurrentPhase();
    if (phase < 1 || phase > ValidationSystem::LAST_PHASE) {
        Log::d("FIXME: should not call validation this soon");
        phase = 1;
    }
    const auto& notices = wishes_.getNumberOfWishesForState(Wish::AVAILABLE) > 0 ? PROPOSAL : NO_PROPOSAL;
    return notices[static_cast<std::size_t>(phase - 1)];
}

void PhaseScreens::setUpForm(KVZForm& form) const {
    const int phase = validation_.getCurrentPhase();
    const bool answerAwaited = phase > 0 && !validation_.isClosedValidation();
    form.close().setVisible(!answerAwaited);
    if (answerAwaited) {
        form.disableSearch();
        form.disableWishes();
    }
    Log::d(this, Game::KVZ, "current phase ", phase, answerAwaited ? "invisible" : "visible");
    form.attentionText().setText(aboutStudent(Texts::WISH_ATTENTION));
}

std::string PhaseScreens::aboutStudent(std::string_view textId) const {
    const Student* student = world_.findComponent<Student>(Names::PLAYER);
    return texts_.localize(textId, {{Texts::TAG_NAME, student ? student->name() : std::string()}});
}

}  // namespace velmora
