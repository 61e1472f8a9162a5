#pragma once

#include "presentation/admission/AdmissionSystem.h"

namespace velmora {

class ValidationSystem;
class WishSystem;

/// Fills the window that asks whether the player really renounces every wish, and renounces them.
/// Its members are the wishes that carry a KVZConfirm request.
class KVZConfirmGuiSystem final : public AdmissionSystem {
public:
    KVZConfirmGuiSystem(const Needs& needs, WishSystem& wishes, ValidationSystem& validation);

    void process() override;

private:
    void renounce();

    WishSystem& wishes_;
    ValidationSystem& validation_;
    platform::Listener onAccept_{[this] { renounce(); }};
};

}  // namespace velmora
