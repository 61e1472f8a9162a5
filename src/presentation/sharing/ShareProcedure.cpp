/*
 * Runs a login, a post and a logout on the mobile client as a chain of events, in which the
 * listener of one event starts the next step. Login leads to post(), the outcome of the post to
 * logOut(), and the logout to finish(). A non-null fb_ marks a run in progress, and
 * removeFacebookSprite() ends it by releasing the listeners and the sprite.
 */
#include "presentation/sharing/ShareProcedure.h"

#include <utility>

#include "constants/Links.h"
#include "constants/Texts.h"
#include "content/AssetsLoader.h"
#include "content/L10n.h"
#include "platform/Runtime.h"
#include "platform/display/TextField.h"
#include "social/FBCustomEvent.h"
#include "social/FBI.h"
#include "social/FBMobileSingleton.h"
#include "util/DeviceDetector.h"
#include "util/Log.h"
#include "views/Fill.h"

namespace velmora {

using platform::Listener;

ShareProcedure::ShareProcedure(platform::Runtime& runtime, FBI& network, const AssetsLoader& assets, const L10n& texts,
                               ShowMessage showMessage)
    : runtime_(runtime), network_(network), assets_(assets), texts_(texts), showMessage_(std::move(showMessage)) {}

void ShareProcedure::share(platform::Clip& window, std::function<void()> onShared) {
    // This path starts no run and does not call onShared.
    if (!DeviceDetector::isMobile()) return shareFromPointerDevice();
    // A further call during a run is ignored, together with its callback.
    if (fb_) return;

    window_ = window.shared<platform::Clip>();
    onShared_ = std::move(onShared);
    fb_ = std::make_shared<FBMobileSingleton>(runtime_);
    fb_->widthViewport = fb_->stagew = platform::Stage::WIDTH;
    fb_->heightViewport = platform::Stage::HEIGHT;
    fb_->app_ID = assets_.facebookKey();
    runtime_.stage().addChild(fb_);

    // Before the start, since the client may answer at once; and then the whole procedure runs inside that call.
    listeners_.emplace(fb_);
    listeners_->listen(FBCustomEvent::EVENT_LOGIN, Listener([this] { post(); }));
    listeners_->listen(FBCustomEvent::EVENT_POST_SUCCESS, Listener([this] { logOut(); }));
    listeners_->listen(FBCustomEvent::EVENT_POST_ERROR, Listener([this] { logOut(); }));
    // A cancel bypasses finish(), so the share button stays as it was, onShared is not called and
    // share() can start a new run.
    listeners_->listen(FBCustomEvent::EVENT_CANCEL, Listener([this] { removeFacebookSprite(); }));
    // If the run ends inside startSection(), fb_ is emptied there; this copy keeps the client
    // alive until the call returns.
    const auto running = fb_;
    running->startSection();
}

void ShareProcedure::shareFromPointerDevice() {
    const bool connected = network_.isConnected();
    Log::d(this, connected ? "share connected" : "share not connected");
    showMessage_(texts_.localize(connected ? Texts::FACEBOOK_POSTED : Texts::FACEBOOK_WARNING));
}

void ShareProcedure::post() {
    const auto window = window_.lock();
    // The end screen may have closed during the login; the post then goes out with an empty
    // message.
    const auto feedback = window ? window->find<platform::TextField>("label") : nullptr;
    fb_->postOnWallClick({{"name", texts_.localize(Texts::FACEBOOK_WINNING_TITLE)},
                          {"message", feedback ? feedback->text() : ""},
                          {"link", texts_.localize(Links::FACEBOOK_POST_LINK)},
                          {"picture", texts_.localize(Links::FACEBOOK_ICON)},
                          {"action_token", fb_->accessToken}});
}

void ShareProcedure::logOut() {
    // Registered before closeSection(), which may report the logout at once.
    listeners_->listen(FBCustomEvent::EVENT_LOGOUT, Listener([this] { finish(); }));
    fb_->closeSection();
}

void ShareProcedure::finish() {
    // Must come before removeFacebookSprite(), which empties fb_.
    fb_->closePort();
    removeFacebookSprite();
    if (const auto window = window_.lock()) {
        window->gotoAndStop(1);
        fill::text(*window, "shareButton/shareText", texts_.localize(Texts::SCORE_SENT));
        fill::visible(*window, "shareButton/btn", false);
        if (const auto button = window->find("shareButton")) button->setPointerEnabled(false);
    }
    // The member is emptied before the call, so the callback runs at most once and may itself call
    // share(), whose new callback is then kept.
    if (const auto onShared = std::exchange(onShared_, {})) onShared();
}

void ShareProcedure::removeFacebookSprite() {
    // The listeners capture this object, so the destructor relies on their release here. fb_ may
    // be null, as when no run was started.
    listeners_.reset();
    if (fb_) std::exchange(fb_, nullptr)->removeFromParent();
}

}  // namespace velmora
