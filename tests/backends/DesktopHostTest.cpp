#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Velmora.h"
#include "backends/desktop/sdl/DesktopHost.h"
#include "backends/headless/host/Host.h"
#include "backends/headless/host/Tree.h"
#include "platform/render/Viewport.h"
#include "simulation/components/Game.h"

namespace velmora::desktop {
namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushClick(platform::Point onStage, const SDL_Surface& window) {
    const platform::Point at = platform::Viewport::fitting(window.w, window.h).stageToCanvas().map(onStage);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        push({.button = {
                  .type = type, .button = SDL_BUTTON_LEFT, .x = static_cast<int>(at.x), .y = static_cast<int>(at.y)}});
    }
}

SDL_Window* theWindow() {
    // SDL numbers its windows from 1, and only the game's is open.
    for (Uint32 id = 1; id < 100; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

TEST(DesktopHost, AResizedWindowShowsTheGameAndTakesClicksWhereTheyAre) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    DesktopHost host(headless::shippedAssets());
    Velmora game(host.runtime());
    const auto runFrames = [&](int left) {
        const platform::Timer closing = host.runtime().scheduler().every(1, [&] {
            if (--left == 0) push({.type = SDL_QUIT});
        });
        host.run();
    };
    runFrames(3);
    SDL_SetWindowSize(theWindow(), 400, 900);
    runFrames(3);

    const SDL_Surface& window = *SDL_GetWindowSurface(theWindow());
    const auto* pixels = static_cast<const std::uint32_t*>(window.pixels);
    EXPECT_EQ(pixels[0], pixels[400 * 900 - 1]) << "bars above and below";
    EXPECT_NE(pixels[0], pixels[400 * 450 + 200]) << "the menu between them";

    for (const headless::TreeObject& object : headless::treeOf(host.runtime().stage())) {
        if (object.path.ends_with("/jouer")) pushClick(object.press.value(), window);
    }
    runFrames(3);
    EXPECT_EQ(game.game().getState(), Game::LEVEL_MENU);
}

TEST(DesktopHost, RefusesToRunUnseenWhenThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_THROW(DesktopHost{headless::shippedAssets()}, NoDisplayError);
}

}  // namespace
}  // namespace velmora::desktop
