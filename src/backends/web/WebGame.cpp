#include <emscripten/bind.h>

#include <algorithm>

#include "app/Velmora.h"
#include "backends/headless/playtest/Describe.h"
#include "backends/web/HostingPage.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebFiles.h"
#include "backends/web/WebText.h"
#include "backends/web/WebWindow.h"
#include "backends/web/WebXml.h"
#include "platform/Runtime.h"
#include "platform/render/Viewport.h"
#include "util/Log.h"

namespace velmora::web {
namespace {

/// The game in a browser: what page/main.js makes and drives. Positions are in the canvas's own pixels.
class WebGame {
public:
    /// `services` holds the script's side of each port.
    explicit WebGame(emscripten::val services)
        : screen_(services["screen"], 1, 1),
          window_(services["window"]),
          images_(services["images"]),
          text_(services["text"]),
          xml_(services["xml"]),
          files_(services["files"]),
          audio_(services["audio"]),
          page_(services["page"]),
          webSocial_(services["social"]),
          runtime_({window_, images_, text_, xml_, files_, audio_, page_, webSocial_, mobileSocial_},
                   services["seed"].as<std::uint32_t>()),
          game_(runtime_) {}

    /// Sizes the canvas for a window of so many pixels, and answers where it goes. It leaves the bars to the page,
    /// since a browser without a graphics card copies the whole canvas for every frame.
    platform::PixelRect fit(int windowWidth, int windowHeight) {
        const platform::PixelRect stage = platform::Viewport::fitting(windowWidth, windowHeight).stage;
        screen_.resize(std::max(stage.width, 1), std::max(stage.height, 1));
        runtime_.repaintAll();
        return stage;
    }

    void frame(double nowMs) {
        runtime_.tick(nowMs);
        runtime_.paint(screen_);
    }

    void repaintAll() { runtime_.repaintAll(); }
    void setActive(bool active) { runtime_.setActive(active); }

    void pointerDown(double x, double y) { runtime_.pointer().down(toStage(x, y)); }
    void pointerMove(double x, double y) { runtime_.pointer().move(toStage(x, y)); }
    void pointerUp(double x, double y) { runtime_.pointer().up(toStage(x, y)); }
    void pointerLeave() { runtime_.pointer().leave(); }

    void logToConsole() {
        Log::setSink([](const Log::Entry& entry) {
            emscripten::val::global("console").call<void>("debug", emscripten::val::array(entry));
        });
    }

    /// What the play-test driver's `state` and `tree` would answer, as one JSON text.
    std::string inspect() {
        auto answer = headless::Json::object();
        if (game_.isStarted()) describe(headless::GameState::of(game_), answer);
        describe(headless::treeOf(runtime_.stage()), answer);
        return answer.text();
    }

private:
    platform::Point toStage(double x, double y) const {
        return platform::Viewport::fitting(screen_.width(), screen_.height()).toStage({x, y});
    }

    WebCanvas screen_;
    WebWindow window_;
    WebImages images_;
    WebText text_;
    WebXml xml_;
    WebFiles files_;
    WebAudio audio_;
    HostingPage page_;
    PageSocialClient webSocial_;
    platform::MobileSocialPort mobileSocial_;
    platform::Runtime runtime_;
    Velmora game_;
};

EMSCRIPTEN_BINDINGS(game) {
    emscripten::value_object<platform::PixelRect>("PixelRect")
        .field("left", &platform::PixelRect::x)
        .field("top", &platform::PixelRect::y)
        .field("width", &platform::PixelRect::width)
        .field("height", &platform::PixelRect::height);
    emscripten::class_<WebGame>("WebGame")
        .constructor<emscripten::val>()
        .function("fit", &WebGame::fit)
        .function("frame", &WebGame::frame)
        .function("repaintAll", &WebGame::repaintAll)
        .function("setActive", &WebGame::setActive)
        .function("pointerDown", &WebGame::pointerDown)
        .function("pointerMove", &WebGame::pointerMove)
        .function("pointerUp", &WebGame::pointerUp)
        .function("pointerLeave", &WebGame::pointerLeave)
        .function("logToConsole", &WebGame::logToConsole)
        .function("inspect", &WebGame::inspect);
}

}  // namespace
}  // namespace velmora::web
