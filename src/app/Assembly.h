#pragma once

#include <memory>
#include <vector>

#include "app/Presentation.h"
#include "app/Simulation.h"

namespace velmora {

/// The whole game, put together once its assets are in: the order in which systems are registered, and that in which
/// they run.
class Assembly final {
public:
    /// Throws a ContentError when an asset is at fault.
    explicit Assembly(Services& services);

    /// Settles the world, updates, renders, then runs the actions requested meanwhile.
    void runFrame(int deltaMs);

    const Simulation& simulation() const { return simulation_; }
    Simulation& simulation() { return simulation_; }
    /// False between two screens.
    bool takesPresses() const;

    using Systems = std::vector<std::shared_ptr<ruxa::EntitySystem>>;
    /// Without the clocked systems, which their clocks run.
    const Systems& processingOrder() const { return processingOrder_; }

private:
    Systems makeRegistrationOrder() const;
    Systems makeProcessingOrder() const;

    Simulation simulation_;
    Presentation presentation_;
    std::shared_ptr<ClockSystem> clock_;
    Systems processingOrder_;
};

}  // namespace velmora
