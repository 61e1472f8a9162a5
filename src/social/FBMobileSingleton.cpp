#include "social/FBMobileSingleton.h"

#include <exception>

#include "platform/Runtime.h"
#include "platform/events/PointerEvent.h"
#include "social/ConnectingOverlay.h"
#include "social/FBCustomEvent.h"
#include "util/Log.h"

namespace velmora {
namespace {

/// The client may answer after the sender has gone.
void report(const std::weak_ptr<platform::DisplayObject>& sender, platform::EventType type) {
    if (const auto object = sender.lock()) object->dispatchEvent(FBCustomEvent(type));
}

}  // namespace

FBMobileSingleton::FBMobileSingleton(platform::Runtime& runtime)
    : runtime_(runtime), client_(runtime.ports().mobileSocial) {}

void FBMobileSingleton::startSection() {
    removeOverlay();
    overlay_ = std::make_shared<ConnectingOverlay>(runtime_.ports().text, runtime_.scheduler(), stagew, textOpen);
    overlay_->cancelButton().addEventListener(platform::PointerEvent::CLICK, onCancel_);
    addChild(overlay_);
    client_.init(app_ID, whileConnecting(&FBMobileSingleton::onStarted));
}

void FBMobileSingleton::postOnWallClick(const platform::SocialFields& fields) {
    if (overlay_) overlay_->showSpinner();
    client_.api("/me/feed", fields, "POST", [self = weak_from_this()](bool hasResult) {
        report(self, hasResult ? FBCustomEvent::EVENT_POST_SUCCESS : FBCustomEvent::EVENT_POST_ERROR);
    });
}

void FBMobileSingleton::closeSection() {
    try {
        client_.setManageSession(false);
        client_.logout(facebook_app_url, [self = weak_from_this()] { report(self, FBCustomEvent::EVENT_LOGOUT); });
    } catch (const std::exception&) {
        // The client's own words could hold the token.
        Log::d(this, "logout failed");
    }
}

platform::MobileSocialPort::LoginAnswer FBMobileSingleton::whileConnecting(LoginHandler handler) {
    return [weakSelf = std::weak_ptr(shared<FBMobileSingleton>()), overlay = std::weak_ptr(overlay_),
            handler](const std::optional<std::string>& token) {
        const auto self = weakSelf.lock();
        if (self && self->overlay_ && self->overlay_ == overlay.lock()) (*self.*handler)(token);
    };
}

void FBMobileSingleton::onStarted(const std::optional<std::string>& token) {
    dispatchEvent(FBCustomEvent(FBCustomEvent::EVENT_SECTION_START));
    if (token) {
        accessToken = *token;
        dispatchEvent(FBCustomEvent(FBCustomEvent::EVENT_LOGIN));
    } else {
        webView_ = client_.createWebView(overlay_->webViewport());
        client_.login(permission, *webView_, whileConnecting(&FBMobileSingleton::onLogin));
    }
}

void FBMobileSingleton::onLogin(const std::optional<std::string>& token) {
    // First, so that a post begun by a listener keeps its spinner.
    overlay_->showIdle();
    if (token) accessToken = *token;
    dispatchEvent(FBCustomEvent(token ? FBCustomEvent::EVENT_LOGIN : FBCustomEvent::EVENT_ERROR_LOGIN));
}

void FBMobileSingleton::cancel() {
    closeSection();
    closePort();
    removeOverlay();
    dispatchEvent(FBCustomEvent(FBCustomEvent::EVENT_CANCEL));
}

void FBMobileSingleton::removeOverlay() {
    if (!overlay_) return;
    overlay_->stopSpinner();
    overlay_->removeFromParent();
    overlay_.reset();
}

}  // namespace velmora
