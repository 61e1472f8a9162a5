#pragma once

#include <string>
#include <string_view>

#include "presentation/screens/ScreenSetUp.h"

namespace velmora {

class GameLevelSystem;
class KVZForm;
class L10n;
class ValidationSystem;
class WishSystem;

/// Writes the notice of an admission phase, and locks the form while a proposal waits for its answer.
class PhaseScreens final : public ScreenSetUp {
public:
    PhaseScreens(const GameLevelSystem& levels, const ValidationSystem& validation, const WishSystem& wishes,
                 const L10n& texts)
        : levels_(levels), validation_(validation), wishes_(wishes), texts_(texts) {}

    void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) override;

private:
    std::string notice() const;
    void setUpForm(KVZForm& form) const;

    const GameLevelSystem& levels_;
    const ValidationSystem& validation_;
    const WishSystem& wishes_;
    const L10n& texts_;
};

}  // namespace velmora
