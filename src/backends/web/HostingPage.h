#pragma once

#include <emscripten/val.h>

#include "platform/ports/PagePort.h"
#include "platform/ports/SocialPorts.h"

namespace velmora::web {

/// Calls the functions that the hosting page defines, through page/hosting.js.
class HostingPage final : public platform::PagePort {
public:
    explicit HostingPage(emscripten::val page) : page_(std::move(page)) {}

    bool isAvailable() const override { return true; }
    std::optional<std::string> call(std::string_view function, const std::vector<std::string>& arguments) override;

private:
    emscripten::val page_;
};

/// Uses the social network's client that the hosting page has loaded; without one, every request fails.
class PageSocialClient final : public platform::WebSocialPort {
public:
    explicit PageSocialClient(emscripten::val social) : social_(std::move(social)) {}

    void init(std::string_view appId, Options options, std::function<void(Start)> answer) override;
    void login(std::string_view scope, platform::SocialAnswer answer) override;
    bool hasAccessToken() const override;
    void dialog(std::string_view name, const platform::SocialFields& fields, std::string_view display,
                platform::SocialAnswer answer) override;
    void api(std::string_view path, const platform::SocialFields& fields, std::string_view method,
             platform::SocialAnswer answer) override;

private:
    emscripten::val social_;
};

}  // namespace velmora::web
