/*
 * Takes the application from the preloader to the frame loop. The constructor waits for the
 * manifest, complete then loads the assets, and createGame builds the Assembly and starts
 * listening for frames. Losing the focus suspends the loop and mutes the sound; regaining it
 * undoes both. Errors from any stage end in fail, which keeps the first one, stops the loop and
 * shows the error screen.
 */
#include "app/Velmora.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/Assembly.h"
#include "constants/Assets.h"
#include "content/ContentError.h"
#include "platform/Runtime.h"
#include "util/Log.h"

namespace velmora {

using platform::Event;

// The boot screen is declared before the services, so the preloader is already up when they start
// loading the manifest.
Velmora::Velmora(platform::Runtime& runtime) : stage_(runtime.stage()), bootScreen_(runtime), services_(runtime) {
    for (const auto& layer : services_.layers.bottomToTop()) stage_.addChild(layer);
    services_.assets.addEventListener(Event::COMPLETE, onManifestLoaded_);
    services_.assets.addEventListener(LoadFailureEvent::FAILED, onLoadFailed_);
    stage_.onUncaughtError = [this](const std::exception& error) { onUncaughtError(error); };
}

Velmora::~Velmora() {
    // The handler captures `this` and the stage outlives this object, so it has to be cleared.
    stage_.onUncaughtError = nullptr;
    removeLayers();
}

Assembly& Velmora::assembly() const {
    if (!assembly_) throw std::logic_error("The game has not started.");
    return *assembly_;
}

Simulation& Velmora::simulation() const {
    return assembly().simulation();
}

// Also runs from fail and from the destructor, possibly before the game has started and added
// these three listeners.
void Velmora::removeLayers() {
    stage_.removeEventListener(Event::ENTER_FRAME, onFrame_);
    stage_.removeEventListener(Event::DEACTIVATE, onDeactivate_);
    stage_.removeEventListener(Event::ACTIVATE, onActivate_);
    for (const auto& layer : services_.layers.bottomToTop()) layer->removeFromParent();
}

void Velmora::complete() {
    AssetsLoader& assets = services_.assets;
    // Removed before loadAll, whose own completion signals would otherwise run this method again.
    assets.removeEventListener(Event::COMPLETE, onManifestLoaded_);
    if (!DeviceDetector::isMobile() && services_.social.available()) services_.social.connect(assets.facebookKey());
    assets.loadAll();
    // Listen only now: loadAll itself signals completion for each item that shares a library.
    assets.addEventListener(Event::COMPLETE, onAssetsLoaded_);
    // When nothing required is left to load, the completion may have been signalled before the
    // listener above was added, so the game is created directly.
    if (!assets.isRequiredPending()) createGame();
}

void Velmora::createGame() {
    Log::d(this, "createGame");
    services_.assets.removeEventListener(Event::COMPLETE, onAssetsLoaded_);
    // A required asset may have failed while the others went on loading; the error screen then
    // stays.
    if (failure_) return;
    services_.sounds.setMute(false);
    try {
        services_.assets.requireXml(Assets::TEXTS);
        assembly_ = std::make_unique<Assembly>(services_);
    } catch (const std::exception& error) {
        // assembly_ is still null here, so isStarted stays false and no frame listener is added.
        return onUncaughtError(error);
    }
    bootScreen_.hide();
    stage_.addEventListener(Event::DEACTIVATE, onDeactivate_);
    stage_.addEventListener(Event::ACTIVATE, onActivate_);
    stage_.addEventListener(Event::ENTER_FRAME, onFrame_);
}

void Velmora::loop() {
    const double now = std::floor(services_.runtime.scheduler().now());
    // The time is cut to whole milliseconds and swapped with the previous one: from 1000 to 1016.7
    // gives 1016 and a gap of 16. A gap of 900 still counts in full, while 901 counts as 1.
    // previousTime_ starts at 0, so the first gap is the scheduler's whole time so far.
    const double gap = now - std::exchange(previousTime_, now);
    assembly_->runFrame(gap > MAX_DELTA_MS ? 1 : platform::toIntBetween(gap, 0, MAX_DELTA_MS));
}

void Velmora::onDeactivate() {
    // Saved before muting, so that onActivate gives back the player's own setting.
    mutedBeforeDeactivation_ = services_.sounds.getMute();
    services_.sounds.setMute(true);
    stage_.removeEventListener(Event::ENTER_FRAME, onFrame_);
    // With the frame listener gone, this request waits in the queue until frames run again, so the
    // player comes back to the options.
    if (game().isTopState(Game::INGAME)) services_.actions.requestPushOnce(Game::OPTIONS);
}

void Velmora::onActivate() {
    stage_.addEventListener(Event::ENTER_FRAME, onFrame_);
    services_.sounds.setMute(mutedBeforeDeactivation_);
}

void Velmora::onLoadFailed(const LoadFailure& failure) {
    // A missing sound is silence, and a level sees to its own files.
    if (failure.required && !isStarted()) fail({failure.source, failure.reason});
}

// Works out which file to name: that of the asset for a ContentError, that of the GUI asset for a
// missing part. For other errors the name stays empty, and the boot screen shows its general
// message.
void Velmora::onUncaughtError(const std::exception& error) {
    std::string file;
    if (const auto* content = dynamic_cast<const ContentError*>(&error)) file = fileOf(content->assetId());
    // Only the screens insist on their parts: a decor and the tutorial do without what they lack.
    if (dynamic_cast<const platform::MissingPartError*>(&error)) file = fileOf(Assets::GUI);
    fail({std::move(file), error.what()});
}

void Velmora::fail(Failure failure) {
    if (failure_) return;
    Log::toStandardError(
        {"Velmora cannot run:", failure.file.empty() ? failure.cause : failure.file + ": " + failure.cause});
    removeLayers();
    services_.sounds.setMute(true);
    bootScreen_.showError(failure.file);
    // Moved last, because the log line and the error screen still read it above.
    failure_ = std::move(failure);
}

std::string Velmora::fileOf(std::string_view assetId) const {
    // An asset that was never loaded is one that the manifest has left out.
    return services_.assets.getAssetUrl(assetId).value_or(std::string(AssetsLoader::MANIFEST_PATH));
}

}  // namespace velmora
