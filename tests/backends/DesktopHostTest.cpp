#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Velmora.h"
#include "backends/desktop/sdl/DesktopHost.h"
#include "backends/desktop/sdl/X11Window.h"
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
void pushClick(platform::Point onStage, platform::PixelRect window) {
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
void clickButton(DesktopHost& host, std::string_view pathEnd, platform::PixelRect window) {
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

    clickButton(host, "/jouer", {0, 0, window.w, window.h});
    runFrames(host, 3);
    EXPECT_EQ(game.game().getState(), Game::LEVEL_MENU);
}

TEST(DesktopHost, WithoutAWindowManagerFullScreenCoversTheScreenAndGivesItBack) {
    const BareXServer server(1280, 800);
    setenv("DISPLAY", server.display().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    DesktopHost host(headless::shippedAssets());
    Velmora game(host.runtime());
    runFrames(host, 3);
    const platform::PixelRect windowed = x11Place(theWindow()).value();
    ASSERT_LT(windowed.height, 800);

    // After each F11 the menu shows whole in the window as it is, and answers where it is seen.
    const struct {
        platform::PixelRect place;
        std::string_view button, screen;
    } presses[] = {{{0, 0, 1280, 800}, "/jouer", Game::LEVEL_MENU}, {windowed, "/arrow", Game::MAIN_MENU}};
    for (const auto& press : presses) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}});
        runFrames(host, 3);
        const platform::PixelRect place = x11Place(theWindow()).value();
        EXPECT_EQ(place, press.place);
        clickButton(host, press.button, {0, 0, place.width, place.height});
        runFrames(host, 3);
        EXPECT_EQ(game.game().getState(), press.screen) << "after " << press.button;
    }

    // A full screen that SDL alone believes in, as it does when asked directly: the game keeps to the real window.
    SDL_SetWindowFullscreen(theWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    runFrames(host, 3);
    ASSERT_EQ(x11Place(theWindow()), windowed);
    clickButton(host, "/jouer", {0, 0, windowed.width, windowed.height});
    runFrames(host, 3);
    EXPECT_EQ(game.game().getState(), Game::LEVEL_MENU);
}

TEST(DesktopHost, RefusesToRunUnseenWhenThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_THROW(DesktopHost{headless::shippedAssets()}, NoDisplayError);
}

}  // namespace
}  // namespace velmora::desktop
