#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.h"

namespace platform {

using SocialFields = std::map<std::string, std::string>;
/// Told whether a dialog or a call gave a result. As all answers of the social ports, it may come at once or later.
using SocialAnswer = std::function<void(bool hasResult)>;

/// The social network's client that the hosting page has loaded. This base class is the absence of one.
/// The access token stays with the client: the game only asks whether there is one.
class WebSocialPort {
public:
    enum class Start { LOGGED_IN, LOGGED_OUT, FAILED };

    struct Options {
        bool xfbml = false;  ///< Whether the client also draws the page's social widgets.
    };

    virtual ~WebSocialPort() = default;

    virtual void init(std::string_view /*appId*/, Options /*options*/, std::function<void(Start)> answer) {
        answer(Start::FAILED);
    }
    virtual void login(std::string_view /*scope*/, SocialAnswer answer) { answer(false); }
    virtual bool hasAccessToken() const { return false; }
    virtual void dialog(std::string_view /*name*/, const SocialFields& /*fields*/, std::string_view /*display*/,
                        SocialAnswer answer) {
        answer(false);
    }
    virtual void api(std::string_view /*path*/, const SocialFields& /*fields*/, std::string_view /*method*/,
                     SocialAnswer answer) {
        answer(false);
    }
};

/// A browser view laid over the stage. Destroying it takes it away.
class WebView {
public:
    virtual ~WebView() = default;
};

/// The social network's client for applications, which logs in through a web view. This base class is the absence
/// of one.
class MobileSocialPort {
public:
    /// Given the access token, or nothing when the player is not logged in.
    using LoginAnswer = std::function<void(std::optional<std::string> accessToken)>;

    virtual ~MobileSocialPort() = default;

    virtual void init(std::string_view /*appId*/, LoginAnswer answer) { answer(std::nullopt); }
    virtual std::unique_ptr<WebView> createWebView(const Rect& /*viewport*/) { return std::make_unique<WebView>(); }
    virtual void login(const std::vector<std::string>& /*permissions*/, WebView& /*view*/, LoginAnswer answer) {
        answer(std::nullopt);
    }
    virtual void api(std::string_view /*path*/, const SocialFields& /*fields*/, std::string_view /*method*/,
                     SocialAnswer answer) {
        answer(false);
    }
    /// Whether the client remembers the login from one run to the next.
    virtual void setManageSession(bool /*managed*/) {}
    virtual void logout(std::string_view /*appUrl*/, std::function<void()> answer) { answer(); }
};

}  // namespace platform
