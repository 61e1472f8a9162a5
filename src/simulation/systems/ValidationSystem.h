#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ruxa/EntitySystem.h"
#include "simulation/OncePerPush.h"
#include "simulation/systems/SchoolRecord.h"

namespace velmora {

class ActionQueue;
class CalendarSystem;
class WishSystem;
struct Wish;

/// Judges the wishes against the schools' requirements: once when the ordering closes, then in up to three admission
/// phases, one for each push of VALIDATION. Its members are the schools.
class ValidationSystem final : public ruxa::EntitySystem {
public:
    static constexpr int BEFORE_PRE_VALIDATION = -1;
    static constexpr int LAST_PHASE = 3;

    ValidationSystem(const Game& game, ActionQueue& actions, WishSystem& wishes, const CalendarSystem& calendar,
                     SchoolRecord record);

    void initialize() override;
    void process() override;

    /// -1 until the ordering closes, 0 after that, then 1 to 3; skipping may take it further.
    int getCurrentPhase() const { return currentPhase_; }
    /// False while a proposal waits for the player's answer.
    bool isClosedValidation() const { return closedValidation_; }
    /// The whole number that schools compare with their required note.
    std::uint32_t getPlayerNote() const;
    /// Whether a later phase will judge the wishes again: the script still requests one, and it will have something
    /// to settle.
    bool isAnotherPhaseAhead() const;

    void closeValidation() { closedValidation_ = true; }
    /// Opens the notice of the next phase, unless the late phases have nothing left to settle.
    void validation();
    void skipValidation();
    /// Turns the held wishes back into proposals where the student is a point above the required note.
    void validateAcceptedBut();
    void preValidateWishes();

private:
    /// What a walk over the wishes found.
    struct Outcome {
        int proposals = 0;
        int pending = 0;
        bool confirmed = false;
    };

    void removed(ruxa::Entity& school) override;

    /// From the second phase on, a request finds nothing to do while no proposal and no held place is left.
    bool hasNothingToValidate() const;

    void validateWishes();
    void settle(Wish& wish, Outcome& outcome) const;
    void promote(Wish& held, std::string_view step) const;
    std::vector<Wish*> wishesInOrderMade() const;
    template <typename... Details>
    void logWish(const Wish& wish, const Details&... details) const;

    const Game& game_;
    ActionQueue& actions_;
    WishSystem& wishes_;
    const CalendarSystem& calendar_;
    SchoolRecord record_;
    OncePerPush notice_;
    int currentPhase_ = BEFORE_PRE_VALIDATION;
    bool closedValidation_ = true;
};

}  // namespace velmora
