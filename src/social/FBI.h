#pragma once

#include <memory>
#include <string_view>

#include "platform/ports/SocialPorts.h"

namespace platform {
class PagePort;
}

namespace velmora {

/// The social network, reached through the page that hosts the game.
class FBI {
public:
    FBI(platform::PagePort& page, platform::WebSocialPort& client) : page_(page), client_(client) {}
    FBI(const FBI&) = delete;
    FBI& operator=(const FBI&) = delete;

    /// Whether the hosting page says that the service may be used.
    bool available();
    /// Starts the client, and asks the player to log in when they have not. The connection completes later.
    void connect(std::string_view key);
    bool isConnected();

    void invite(std::string_view title, std::string_view message, platform::SocialAnswer callback);
    void post(std::string_view name, std::string_view description, std::string_view picture, std::string_view link,
              platform::SocialAnswer callback);

private:
    void onStarted(platform::WebSocialPort::Start start);
    /// The client's answer, logged under that name and passed on unless this object has gone.
    platform::SocialAnswer relay(const char* name, platform::SocialAnswer callback) const;

    platform::PagePort& page_;
    platform::WebSocialPort& client_;
    std::shared_ptr<FBI*> self_ = std::make_shared<FBI*>(this);  ///< What late answers hold weakly.
};

}  // namespace velmora
