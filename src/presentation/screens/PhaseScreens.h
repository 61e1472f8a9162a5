#pragma once

#include <string>
#include <string_view>

#include "presentation/screens/ScreenSetUp.h"

namespace ruxa {
class World;
}

namespace velmora {

class KVZForm;
class L10n;
class ValidationSystem;
class WishSystem;

/// Writes the notice of an admission phase, and locks the form while a proposal waits for its answer.
class PhaseScreens final : public ScreenSetUp {
public:
    PhaseScreens(const ruxa::World& world, const ValidationSystem& validation, const WishSystem& wishes,
                 const L10n& texts)
        : world_(world), validation_(validation), wishes_(wishes), texts_(texts) {}

    void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) override;

private:
    std::string_view noticeId() const;
    void setUpForm(KVZForm& form) const;
    std::string aboutStudent(std::string_view textId) const;

    const ruxa::World& world_;
    const ValidationSystem& validation_;
    const WishSystem& wishes_;
    const L10n& texts_;
};

}  // namespace velmora
