#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/BootScreen.h"
#include "app/Services.h"

namespace velmora {

class Assembly;
class Simulation;

/// The application: it loads the assets behind the preloader, puts the game together, and runs the frame loop while it
/// has the focus. A back end makes one on its runtime, which must outlive it, and then only ticks that runtime.
class Velmora final {
public:
    /// A longer gap between two frames is a pause, and counts as 1 ms.
    static constexpr int MAX_DELTA_MS = 900;

    /// Why the game could not start, or had to stop.
    struct Failure {
        std::string file;  ///< Empty when no file is known to be at fault.
        std::string cause;
    };

    explicit Velmora(platform::Runtime& runtime);
    Velmora(const Velmora&) = delete;
    Velmora& operator=(const Velmora&) = delete;
    ~Velmora();

    /// True from the end of a successful start-up.
    bool isStarted() const { return assembly_ != nullptr; }
    /// Once set, the error screen is showing and the cause is on standard error: the program should exit non-zero.
    const std::optional<Failure>& failure() const { return failure_; }
    bool hasFailed() const { return failure_.has_value(); }

    // For the play-test driver and tests.
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    const Game& game() const { return *services_.game; }
    /// These throw std::logic_error until the game has started.
    Assembly& assembly() const;
    Simulation& simulation() const;

    /// Stops the frame loop and takes the layers off the stage.
    void removeLayers();

private:
    void complete();
    void createGame();
    void loop();
    void onDeactivate();
    void onActivate();
    void onLoadFailed(const LoadFailure& failure);
    void onUncaughtError(const std::exception& error);
    void fail(Failure failure);
    std::string fileOf(std::string_view assetId) const;

    platform::Stage& stage_;
    BootScreen bootScreen_;
    Services services_;
    std::unique_ptr<Assembly> assembly_;
    std::optional<Failure> failure_;
    double previousTime_ = 0;
    bool mutedBeforeDeactivation_ = false;

    platform::Listener onManifestLoaded_{[this] { complete(); }};
    platform::Listener onAssetsLoaded_{[this] { createGame(); }};
    platform::Listener onLoadFailed_{
        [this](platform::Event& event) { onLoadFailed(event.as<LoadFailureEvent>().failure); }};
    platform::Listener onFrame_{[this] { loop(); }};
    platform::Listener onDeactivate_{[this] { onDeactivate(); }};
    platform::Listener onActivate_{[this] { onActivate(); }};
};

}  // namespace velmora
