/*
 * Runs the admission phases over the wishes, moving their statuses on according to the student's
 * note and the schools' requirements. validation() requests the VALIDATION state; process() then
 * claims that push, advances the phase, judges the undecided wishes afresh, lets WishSystem drop
 * held places that a better proposal beats, and settles the answers. Nothing is judged in
 * process() while the phase is still -1, so preValidateWishes() normally has to run first. Wish
 * statuses are shared with WishSystem and changed in place, so the order of these steps matters.
 */
#include "simulation/systems/ValidationSystem.h"

#include <stdexcept>

#include "constants/GameActions.h"
#include "constants/Groups.h"
#include "constants/Names.h"
#include "content/models/proxy/UniversityProxy.h"
#include "platform/core/Numbers.h"
#include "ruxa/World.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Student.h"
#include "simulation/components/University.h"
#include "simulation/systems/CalendarSystem.h"
#include "simulation/systems/NotingSystem.h"
#include "simulation/systems/WishSystem.h"
#include "util/Log.h"

namespace velmora {

namespace {

/// A selective school looks only at an application file that is further along than this.
constexpr double MIN_FILE_COMPLETION = 0.2;
constexpr std::size_t EXPECTED_NOTE_COUNT = 4;

std::int64_t requiredNote(const Wish& wish) {
    return wish.university->getUniversity().requiredNote;
}

// Only these three statuses may be overwritten by a new judgement; ACCEPTED, ACCEPTED_BUT, REFUSED
// and CONFIRMED survive it.
bool awaitsJudgement(const Wish& wish) {
    return wish.status == Wish::VALIDATED || wish.status == Wish::INDISPONIBLE || wish.status == Wish::AVAILABLE;
}

}  // namespace

ValidationSystem::ValidationSystem(const Game& game, ActionQueue& actions, WishSystem& wishes,
                                   const CalendarSystem& calendar, SchoolRecord record)
    : EntitySystem(ruxa::aspect<University>()),
      game_(game),
      actions_(actions),
      wishes_(wishes),
      calendar_(calendar),
      record_(record) {}

// The caller's details come before the phase, the rank and the ids. The template is defined here,
// so its calls belong in this source file.
template <typename... Details>
void ValidationSystem::logWish(const Wish& wish, const Details&... details) const {
    Log::d(this, details..., currentPhase_, wish.order, wish.university->getUniversity().id, wish.formationTypeId,
           wish.sectorId);
}

void ValidationSystem::initialize() {
    currentPhase_ = BEFORE_PRE_VALIDATION;
    closedValidation_ = true;
}

void ValidationSystem::process() {
    // The push is claimed before the phase is checked, so one that arrives outside the admission
    // phases is used up without a judgement.
    if (!notice_.claim(game_, Game::VALIDATION)) return;
    if (currentPhase_ == BEFORE_PRE_VALIDATION || currentPhase_ >= LAST_PHASE) return;
    ++currentPhase_;
    // Collected before preValidateWishes() rewrites the statuses. The pointers let
    // clearAcceptedBut() see which of these are still AVAILABLE afterwards, and leave out
    // proposals that only this phase creates.
    std::vector<const Wish*> proposals;  // Those that the player could answer until now.
    for (const Wish* wish : wishesInOrderMade()) {
        if (wish->status == Wish::AVAILABLE) proposals.push_back(wish);
    }
    preValidateWishes();
    // A held place is given up only for a better proposal that this phase's judgement still makes.
    if (!wishes_.confirmedWish()) wishes_.clearAcceptedBut(proposals);
    validateWishes();
}

std::uint32_t ValidationSystem::getPlayerNote() const {
    // Another count is only logged; the note is still calculated.
    if (world().getGroupManager().getEntities(Groups::NOTE).size() != EXPECTED_NOTE_COUNT) {
        Log::d(this, "we do not find any note", currentPhase_);
    }
    const auto* student = world().findComponent<Student>(Names::PLAYER);
    const double annual = student ? student->annualNote : 0;
    const double semesters = record_.grades.getSemestersAverage();
    const int informed = record_.informationCompletion() >= 1 ? 1 : 0;
    // Semesters 12, annual 10 and complete information give 11 + 2 + 2 = 15; with the information
    // incomplete the result is 13.
    const double note = (semesters + annual) / 2 + (semesters - annual) + 2 * informed;
    // A negative note and the not-a-number of a missing semester average both fail this test and
    // give 0.
    return note > 0 ? platform::toUint32(note) : 0;
}

bool ValidationSystem::isAnotherPhaseAhead() const {
    return currentPhase_ < LAST_PHASE && !hasNothingToValidate() && calendar_.schedules(GameActions::VALIDATION);
}

bool ValidationSystem::hasNothingToValidate() const {
    const int undecided =
        wishes_.getNumberOfWishesForState(Wish::AVAILABLE) + wishes_.getNumberOfWishesForState(Wish::ACCEPTED_BUT);
    // Before phase 2 this is false even when no wish is undecided, so an early request still opens
    // its notice.
    return currentPhase_ >= LAST_PHASE - 1 && undecided == 0;
}

void ValidationSystem::validation() {
    if (hasNothingToValidate()) {
        Log::d(this, "validation: nothing to validate");
        return;
    }
    Log::d(this, "validation start");
    // Stays false until closeValidation() or initialize() sets it again; validateWishes() closes
    // it when nothing is left to answer.
    closedValidation_ = false;
    actions_.request(GameActions::PUSH_GAME_STATE, Game::VALIDATION);
}

// Counts a phase as past without judging any wish. There is no upper bound, and process() does
// nothing once the phase has reached LAST_PHASE.
void ValidationSystem::skipValidation() {
    Log::d(this, "skipValidation", currentPhase_, currentPhase_ + 1);
    ++currentPhase_;
}

void ValidationSystem::validateAcceptedBut() {
    for (Wish* wish : wishesInOrderMade()) {
        if (wish->status == Wish::ACCEPTED_BUT) promote(*wish, "checkAcceptedBut");
    }
}

void ValidationSystem::preValidateWishes() {
    const double file = record_.fileCompletion();
    Log::d(this, "preValidateWishes", currentPhase_, closedValidation_);
    // Moves the phase from -1 to 0 even when no wish was made. Calls from process() arrive with a
    // phase of 1 to 3 and leave it alone.
    if (currentPhase_ == BEFORE_PRE_VALIDATION) currentPhase_ = 0;

    const std::vector<Wish*> wishes = wishesInOrderMade();
    if (wishes.empty()) {
        Log::d(this, "no wish made");
        return;
    }
    const std::int64_t note = getPlayerNote();
    for (Wish* wish : wishes) {
        if (!awaitsJudgement(*wish)) continue;
        const std::int64_t required = requiredNote(*wish);
        // The note may equal the requirement, but the file must exceed its minimum: with 12
        // required, a note of 12 and a file of 0.2 fail, while a file of 0.3 passes. A school that
        // requires 0 accepts any file.
        const bool admissible = note >= required && (file > MIN_FILE_COMPLETION || required == 0);
        wish->status = admissible ? Wish::AVAILABLE : Wish::INDISPONIBLE;
        logWish(*wish, "preValidateWishes", note, required, wish->statusName());
    }
}

void ValidationSystem::removed(ruxa::Entity& /*school*/) {
    throw std::logic_error("A school must never be deleted.");
}

void ValidationSystem::validateWishes() {
    Log::d(this, "validateWishes", currentPhase_);

    const std::vector<Wish*> wishes = wishesInOrderMade();
    if (wishes.empty()) Log::d(this, "no wish available");
    Outcome outcome;
    for (Wish* wish : wishes) {
        // Once a wish is confirmed, the later ones keep their status: of two ACCEPTED wishes, only
        // the earlier in the list becomes CONFIRMED.
        if (!outcome.confirmed) settle(*wish, outcome);
    }
    for (const Wish* wish : wishes) {
        if (wish->status == Wish::REFUSED) logWish(*wish, "validateWishes", wish->statusName());
    }

    // A held wish that fails promotion in the last phase is not counted as pending, so it does not
    // keep the validation open.
    if (outcome.confirmed || outcome.proposals > 0 || outcome.pending > 0) return;
    // No wish is counted as pending in the last phase, hence the shorter log entry.
    if (currentPhase_ == LAST_PHASE) {
        Log::d(this, "validateWishes", currentPhase_, outcome.proposals);
    } else {
        Log::d(this, "validateWishes", currentPhase_, outcome.proposals, outcome.pending);
    }
    closeValidation();
}

void ValidationSystem::settle(Wish& wish, Outcome& outcome) const {
    const bool held = wish.status == Wish::ACCEPTED_BUT;
    if (wish.status == Wish::ACCEPTED) {
        wish.status = Wish::CONFIRMED;
        logWish(wish, "validateWishes", "ACCEPTED=>CONFIRMED");
    } else if (held && wishes_.confirmedWish()) {
        wish.status = Wish::REFUSED;
    } else if (held && currentPhase_ == LAST_PHASE) {
        promote(wish, "validateWishes");
    } else {
        if (held) ++outcome.pending;
        logWish(wish, "validateWishes", wish.statusName());
    }
    // Counted after the changes above, so a held wish that was just promoted adds a proposal.
    if (wish.status == Wish::AVAILABLE) ++outcome.proposals;
    if (wish.status == Wish::CONFIRMED) outcome.confirmed = true;
}

void ValidationSystem::promote(Wish& held, std::string_view step) const {
    const std::int64_t note = getPlayerNote();
    // A held place needs one point more than a plain admission: with 12 required, a note of 12
    // leaves it held and 13 makes it AVAILABLE.
    const bool promoted = note >= requiredNote(held) + 1;
    if (promoted) held.status = Wish::AVAILABLE;
    logWish(held, step, promoted ? "ACCEPTED_BUT=>AVAILABLE" : "ACCEPTED_BUT=>ACCEPTED_BUT", note, requiredNote(held));
}

// The vector is new, but it points at the live components, so callers change the wishes
// themselves. It owns nothing and is meant for use within one call.
std::vector<Wish*> ValidationSystem::wishesInOrderMade() const {
    std::vector<Wish*> wishes;
    for (const ruxa::Entity* entity : world().getGroupManager().getEntities(Groups::WISH)) {
        wishes.push_back(entity->getComponent<Wish>());
    }
    return wishes;
}

}  // namespace velmora
