#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/ports/SocialPorts.h"

namespace platform {
class Runtime;
}

namespace velmora {

class ConnectingOverlay;

/// The social network reached from inside the application, behind an overlay. It reports with FBCustomEvent.
/// Put it on the stage before startSection; whoever does so takes it off again.
class FBMobileSingleton final : public platform::Sprite {
public:
    explicit FBMobileSingleton(platform::Runtime& runtime);

    /// Shows the overlay and logs in, through a web view unless the client remembers the player.
    void startSection();
    void postOnWallClick(const platform::SocialFields& fields);
    /// Logs out.
    void closeSection();
    /// Takes the login's web view away, if there is one.
    void closePort() { webView_.reset(); }

    std::string app_ID;
    std::string facebook_app_url;  ///< Given to the logout.
    std::string accessToken;       ///< Set by the login. It must never be logged.
    std::vector<std::string> permission{"publish_stream"};
    double widthViewport = 600;
    double heightViewport = 400;
    double stagew = 600;  ///< The width in which the panel is centred.
    std::string textOpen = "Ouverture de Facebook…";

private:
    using LoginHandler = void (FBMobileSingleton::*)(const std::optional<std::string>&);

    /// An answer that reaches `handler` only while the current overlay is still up.
    platform::MobileSocialPort::LoginAnswer whileConnecting(LoginHandler handler);
    void onStarted(const std::optional<std::string>& token);
    void onLogin(const std::optional<std::string>& token);
    void cancel();
    void removeOverlay();

    platform::Runtime& runtime_;
    platform::MobileSocialPort& client_;
    std::shared_ptr<ConnectingOverlay> overlay_;
    std::unique_ptr<platform::WebView> webView_;
    platform::Listener onCancel_{[this] { cancel(); }};
};

}  // namespace velmora
