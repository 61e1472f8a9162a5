/*
 * Stands in for the hosting page and for the web and mobile social clients. The clients answer
 * nothing by themselves: they write each request to calls or keep its callback, and a test invokes
 * that callback when it wants the reply, before or after whatever else it does. The page, in
 * contrast, replies at once.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ports/PagePort.h"
#include "platform/ports/SocialPorts.h"

namespace velmora {

/// A hosting page that gives one answer to every call.
struct AnsweringPage final : platform::PagePort {
    bool isAvailable() const override { return true; }
    // Only get_available receives the answer; a call to another function returns nullopt.
    std::optional<std::string> call(std::string_view function, const std::vector<std::string>&) override {
        return function == "get_available" ? answer : std::nullopt;
    }

    std::optional<std::string> answer = "true";
};

/// What a stand-in client was asked, and the means to answer later.
struct SocialRequests {
    // There is one slot for fields and answer: a new request replaces those of the one before,
    // while calls goes on growing. Answer a request before triggering the next, or its callback is
    // lost.
    void keep(std::string call, platform::SocialFields sent, platform::SocialAnswer later) {
        calls.push_back(std::move(call));
        fields = std::move(sent);
        answer = std::move(later);
    }

    std::vector<std::string> calls;
    platform::SocialFields fields;
    platform::SocialAnswer answer;
};

// login, dialog and api go through keep and so share its one answer; init has a callback of its
// own, started.
struct WebClientStandIn final : platform::WebSocialPort, SocialRequests {
    // The suffix makes the option visible in calls: id 42 gives "init 42 xfbml" with it and "init
    // 42" without.
    void init(std::string_view appId, Options options, std::function<void(Start)> later) override {
        calls.push_back("init " + std::string(appId) + (options.xfbml ? " xfbml" : ""));
        started = std::move(later);
    }
    void login(std::string_view scope, platform::SocialAnswer later) override {
        keep("login " + std::string(scope), {}, std::move(later));
    }
    // Reports the flag as the test has set it; login does not change it.
    bool hasAccessToken() const override { return loggedIn; }
    void dialog(std::string_view name, const platform::SocialFields& sent, std::string_view display,
                platform::SocialAnswer later) override {
        keep(std::string(display) + " " + std::string(name), sent, std::move(later));
    }
    void api(std::string_view path, const platform::SocialFields& sent, std::string_view method,
             platform::SocialAnswer later) override {
        keep(std::string(method) + " " + std::string(path), sent, std::move(later));
    }

    bool loggedIn = false;
    std::function<void(Start)> started;
};

struct MobileClientStandIn final : platform::MobileSocialPort, SocialRequests {
    // Clears the client's webView when destroyed, so that a test can see whether the view still
    // lives. It refers to the client's own member, so the client must outlive it.
    struct View final : platform::WebView {
        explicit View(std::optional<platform::Rect>& place) : shown(place) {}
        ~View() override { shown.reset(); }

        std::optional<platform::Rect>& shown;
    };

    void init(std::string_view appId, LoginAnswer later) override {
        calls.push_back("init " + std::string(appId));
        started = std::move(later);
    }
    std::unique_ptr<platform::WebView> createWebView(const platform::Rect& viewport) override {
        webView = viewport;
        return std::make_unique<View>(webView);
    }
    // Records the first permission only; at(0) throws std::out_of_range if the list is empty.
    void login(const std::vector<std::string>& permissions, platform::WebView&, LoginAnswer later) override {
        calls.push_back("login " + permissions.at(0));
        loggedIn = std::move(later);
    }
    void api(std::string_view path, const platform::SocialFields& sent, std::string_view verb,
             platform::SocialAnswer later) override {
        keep(std::string(verb).append(" ").append(path), sent, std::move(later));
    }
    void setManageSession(bool managed) override { calls.emplace_back(managed ? "remember" : "forget"); }
    void logout(std::string_view, std::function<void()> later) override {
        // Throws before anything is recorded, so calls gets no logout line and loggedOut keeps its
        // earlier value.
        if (logoutFails) throw std::runtime_error("no session");
        calls.emplace_back("logout");
        loggedOut = std::move(later);
    }

    std::optional<platform::Rect> webView;
    bool logoutFails = false;
    LoginAnswer started;
    LoginAnswer loggedIn;
    // Empty until a logout gets through; calling it before then throws std::bad_function_call.
    std::function<void()> loggedOut;
};

}  // namespace velmora
