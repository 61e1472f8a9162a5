/*
 * Turns the state of one wish, or of the whole list, into the frame labels and numbers that the
 * wishes page shows. The functions are pure: WishesController fills a situation afresh for each
 * redraw and asks it for its labels. The order of the tests matters throughout, since the first
 * that holds decides.
 */
#include "views/ui/WishLooks.h"

#include "simulation/systems/ValidationSystem.h"
#include "views/viewComponents/admission/WishLine.h"

namespace velmora {

namespace {

// The values are frame numbers counted from 1, so DECIDE_AND_MOVE is 2 and ANSWER_BEST_WISH is 6.
// Reordering the names would show the wrong frame.
enum PanelFrame { DECIDE = 1, DECIDE_AND_MOVE, MOVE, ANSWER, ANSWER_IN_LAST_PHASE, ANSWER_BEST_WISH };

}  // namespace

std::string_view WishSituation::closedLook() const {
    switch (status) {
        case Wish::UNSET: return WishLine::LAB_WISH_NEW;
        case Wish::ACCEPTED_BUT: return WishLine::LAB_WISH_UNAVAILABLE;
        case Wish::INDISPONIBLE: return WishLine::LAB_WISH_RED;
        default: return WishLine::LAB_WISH_OK;
    }
}

std::string_view WishSituation::caption() const {
    switch (status) {
        case Wish::UNSET: return "unset";
        case Wish::VALIDATED: return "validated";
        // The proposal itself comes first. Of two available wishes, the answerable one reads
        // "proposal" and the other "favourable", until a confirmed wish turns the latter into
        // "dropped".
        case Wish::AVAILABLE: return answerable ? "proposal" : placeTaken ? "dropped" : "favourable";
        case Wish::INDISPONIBLE: return placeTaken ? "dropped" : judgedAgain ? "notYet" : "unavailable";
        case Wish::ACCEPTED_BUT: return placeTaken ? "dropped" : "held";
        case Wish::ACCEPTED:
        case Wish::CONFIRMED: return "confirmed";
        case Wish::REFUSED:
        case Wish::PANIC: break;
    }
    return "refused";
}

std::string_view WishSituation::hint() const {
    if (!panelFrame()) return caption();
    // The buttons stand where the footer is, and leave it half its width at most.
    if (panelFrame() == DECIDE) return "beforeValidating";
    return panelFrame() == MOVE ? "movable" : NO_GUIDANCE;
}

// An unset wish gets a frame in either case, and a validated one only while it can move. After
// that only the answerable wish has buttons, and being on the top line outweighs being in the last
// phase.
std::optional<int> WishSituation::panelFrame() const {
    if (status == Wish::UNSET) return movable() ? DECIDE_AND_MOVE : DECIDE;
    if (movable()) return MOVE;
    if (!answerable) return std::nullopt;
    if (first) return ANSWER_BEST_WISH;
    return phase == ValidationSystem::LAST_PHASE ? ANSWER_IN_LAST_PHASE : ANSWER;
}

std::string_view WishListSituation::guide() const {
    if (placeTaken) return "admitted";
    // A proposal waits while a place is held, and it may rank above or below that place.
    if (placeHeld && hasProposal) return "worseProposal";
    if (phase >= ValidationSystem::LAST_PHASE) return "phase3";
    // Reached only below the last phase, so whatever lies between 1 and that phase reads "phase2".
    if (phase > 0) return phase == 1 ? "phase1" : "phase2";
    return orderingOpen ? "ranking" : "closed";
}

std::string_view WishListSituation::hint() const {
    // Pending work outranks advice on ranking: a proposal to answer comes first, then an unset
    // wish to validate, and only then whether the order can still change.
    if (count == 0) return phase > 0 ? "noneLeft" : "empty";
    if (hasProposal) return "answer";
    if (hasUnset) return "validate";
    if (!orderingOpen) return "wait";
    return count == 1 ? "alone" : "rank";
}

}  // namespace velmora
