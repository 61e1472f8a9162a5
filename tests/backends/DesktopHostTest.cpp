#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Velmora.h"
#include "backends/desktop/sdl/DesktopHost.h"
#include "backends/desktop/sdl/ShownSize.h"
#include "backends/headless/host/Host.h"
#include "backends/headless/host/Tree.h"
#include "backends/support/BareXServer.h"
#include "platform/render/Viewport.h"
#include "simulation/components/Game.h"

namespace velmora::desktop {
namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

/// A click where the player sees that point of the stage, in a window of that size.
void pushClick(platform::Point onStage, WindowSize window) {
    const platform::Point at = platform::Viewport::fitting(window.width, window.height).stageToCanvas().map(onStage);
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

/// Clicks the visible button whose path ends so, in a window of that size.
void clickButton(DesktopHost& host, std::string_view pathEnd, WindowSize window) {
    for (const headless::TreeObject& object : headless::treeOf(host.runtime().stage())) {
        if (object.path.ends_with(pathEnd) && object.press) pushClick(*object.press, window);
    }
}

/// Runs the window for so many frames.
void runFrames(DesktopHost& host, int left) {
    const platform::Timer closing = host.runtime().scheduler().every(1, [&] {
        if (--left == 0) push({.type = SDL_QUIT});
    });
    host.run();
}

TEST(DesktopHost, AResizedWindowShowsTheGameAndTakesClicksWhereTheyAre) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    DesktopHost host(headless::shippedAssets());
    Velmora game(host.runtime());
    runFrames(host, 3);
    SDL_SetWindowSize(theWindow(), 400, 900);
    runFrames(host, 3);

    const SDL_Surface& window = *SDL_GetWindowSurface(theWindow());
    const auto* pixels = static_cast<const std::uint32_t*>(window.pixels);
    EXPECT_EQ(pixels[0], pixels[400 * 900 - 1]) << "bars above and below";
    EXPECT_NE(pixels[0], pixels[400 * 450 + 200]) << "the menu between them";

    clickButton(host, "/jouer", {window.w, window.h});
    runFrames(host, 3);
    EXPECT_EQ(game.game().getState(), Game::LEVEL_MENU);
}

TEST(DesktopHost, WithoutAWindowManagerFullScreenKeepsTheGameInTheWindowItHas) {
    const BareXServer server(1280, 800);
    setenv("DISPLAY", server.display().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    DesktopHost host(headless::shippedAssets());
    Velmora game(host.runtime());
    runFrames(host, 3);
    const WindowSize window = shownSize(theWindow()).value();
    ASSERT_LT(window.height, 800);

    // Nobody grants the full screen, and the second press gives it up. Each time the menu shows whole and answers.
    const struct {
        std::string_view button, screen;
    } presses[] = {{"/jouer", Game::LEVEL_MENU}, {"/arrow", Game::MAIN_MENU}};
    for (const auto& press : presses) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
        runFrames(host, 3);
        const WindowSize shown = shownSize(theWindow()).value();
        EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(window.width, window.height));
        clickButton(host, press.button, window);
        runFrames(host, 3);
        EXPECT_EQ(game.game().getState(), press.screen) << "after " << press.button;
    }
}

TEST(DesktopHost, RefusesToRunUnseenWhenThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_THROW(DesktopHost{headless::shippedAssets()}, NoDisplayError);
}

}  // namespace
}  // namespace velmora::desktop
