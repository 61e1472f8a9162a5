#include "social/FBI.h"

#include <utility>

#include "platform/ports/PagePort.h"
#include "util/Log.h"

namespace velmora {

using Start = platform::WebSocialPort::Start;

bool FBI::available() {
    const bool result = page_.isAvailable() && page_.call("get_available", {}) == "true";
    Log::d(this, "available", result);
    return result;
}

void FBI::connect(std::string_view key) {
    Log::d(this, "connect...");
    client_.init(key, {.xfbml = true}, [weak = std::weak_ptr(self_)](Start start) {
        if (const auto self = weak.lock()) (*self)->onStarted(start);
    });
}

bool FBI::isConnected() {
    if (!available()) {
        Log::d(this, "check FB connection not available");
        return false;
    }
    const bool connected = client_.hasAccessToken();
    Log::d("check FB connection ", connected);
    return connected;
}

void FBI::invite(std::string_view title, std::string_view message, platform::SocialAnswer callback) {
    client_.dialog("apprequests", {{"title", std::string(title)}, {"message", std::string(message)}}, "popup",
                   relay("requestHandler", std::move(callback)));
}

void FBI::post(std::string_view name, std::string_view description, std::string_view picture, std::string_view link,
               platform::SocialAnswer callback) {
    const platform::SocialFields fields{{"name", std::string(name)},
                                        {"description", std::string(description)},
                                        {"picture", std::string(picture)},
                                        {"link", std::string(link)}};
    client_.api("/me/feed", fields, "POST", relay("postHandler", std::move(callback)));
}

void FBI::onStarted(Start start) {
    switch (start) {
        case Start::LOGGED_IN: Log::d(this, "...init success, try to log in"); break;
        case Start::FAILED: Log::d(this, "...init failure"); break;
        case Start::LOGGED_OUT:
            Log::d(this, "...try to log in anyway");
            client_.login("publish_stream, publish_actions", relay("loginHandler", {}));
            break;
    }
}

platform::SocialAnswer FBI::relay(const char* name, platform::SocialAnswer callback) const {
    return [weak = std::weak_ptr(self_), name, callback = std::move(callback)](bool hasResult) {
        const auto self = weak.lock();
        if (!self) return;
        Log::d(*self, name);
        if (callback) callback(hasResult);
    };
}

}  // namespace velmora
