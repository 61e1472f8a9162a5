#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/host/Host.h"
#include "platform/events/PointerEvent.h"

namespace platform {

/// A stage on which a test shows a symbol written on the spot, and hears what happens to it.
class Scene : public testing::Test {
protected:
    /// Shows a symbol with that content and those attributes. It may define other symbols inside itself.
    Clip& show(const std::string& content, const std::string& attributes = "") {
        const auto library = host.loadLibrary("<svg><symbol id='it' " + attributes + ">" + content + "</symbol></svg>");
        const auto clip = host.runtime().symbols().instantiate(library.find("it"));
        host.stage().addChild(clip);
        return *clip;
    }

    /// Appends `note` to `heard` at each such event.
    const Listener& note(EventDispatcher& source, EventType type, const std::string& note, ListenOptions options = {}) {
        const Listener& listener = listeners_.emplace_back([this, note] { heard.push_back(note); });
        source.addEventListener(type, listener, options);
        return listener;
    }

    std::string nameAt(Point point) { return host.stage().objectAt(point).name(); }

    Rgb colorAt(int x, int y) {
        const Pixels pixels = host.paint().readPixels();
        const int index = y * pixels.width + x;
        return pixels.values[static_cast<std::size_t>(index)] & 0xFFFFFFU;
    }

    velmora::headless::Host host;
    std::vector<std::string> heard;

private:
    std::deque<Listener> listeners_;
};

}  // namespace platform
