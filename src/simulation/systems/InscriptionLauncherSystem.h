#pragma once

#include "ruxa/EntitySystem.h"

namespace velmora {

class ActionQueue;
class ActivitySystem;

/// Opens the admission form, once, when an activity of type VOEUX becomes the current one.
class InscriptionLauncherSystem final : public ruxa::EntitySystem {
public:
    InscriptionLauncherSystem(ActionQueue& actions, const ActivitySystem& activities)
        : actions_(actions), activities_(activities) {}

    void process() override;

private:
    ActionQueue& actions_;
    const ActivitySystem& activities_;
    bool inInscription_ = false;
};

}  // namespace velmora
