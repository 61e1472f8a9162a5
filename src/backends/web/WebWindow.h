/*
 * Answers window queries and passes window commands straight to a script object, keeping no state
 * of its own, so full-screen mode is asked for afresh on each call.
 */
#pragma once

#include <emscripten/val.h>

#include "backends/common/WebAddress.h"
#include "platform/ports/WindowPort.h"

namespace velmora::web {

/// The browser's window, through page/window.js.
class WebWindow final : public platform::WindowPort {
public:
    explicit WebWindow(emscripten::val window) : window_(std::move(window)) {}

    std::string operatingSystemName() const override { return window_.call<std::string>("operatingSystemName"); }
    bool isFullScreen() const override { return window_.call<bool>("isFullScreen"); }
    void setFullScreen(bool fullScreen) override { window_.call<void>("setFullScreen", fullScreen); }
    void setHandCursor(bool shown) override { window_.call<void>("setHandCursor", shown); }
    void openLink(std::string_view url, std::string_view windowName) override {
        // A url that fails the check is dropped silently: nothing opens and the caller gets no
        // error. The views become std::string because embind converts that type to a script
        // string.
        if (backends::isWebAddress(url)) window_.call<void>("openLink", std::string(url), std::string(windowName));
    }

private:
    emscripten::val window_;
};

}  // namespace velmora::web
