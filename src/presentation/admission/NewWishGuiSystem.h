#pragma once

#include "presentation/admission/AdmissionSystem.h"

namespace velmora {

/// Fills the window that asks whether a result is to become a wish, and makes that wish.
/// Its members are the results that carry a NewWish request.
class NewWishGuiSystem final : public AdmissionSystem {
public:
    explicit NewWishGuiSystem(const Needs& needs);

private:
    void processEntities(std::span<ruxa::Entity* const> requests) override;
    void makeWish();
    void dropRequest();

    ruxa::EntityHandle result_;  ///< The one that the open window is about.
    platform::Listener onSelect_{[this] { makeWish(); }};
    platform::Listener onClose_{[this] { dropRequest(); }};
};

}  // namespace velmora
