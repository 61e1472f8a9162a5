/*
 * Starts the desktop program: it reads the command line, finds the assets folder, and runs the
 * game on an SDL host until the host stops. The exit code tells a normal end, a failure and a
 * wrong argument apart.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>
#include <string_view>

#include "app/Velmora.h"
#include "backends/desktop/sdl/DesktopHost.h"
#include "util/Log.h"

namespace {

using namespace velmora;

constexpr int EXIT_USAGE = 2;

/// The assets folder beside the program, if it was copied with one; otherwise that of the sources it was built from.
std::filesystem::path findAssets() {
    const desktop::Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    if (programFolder) {
        auto beside = std::filesystem::path(programFolder.get()) / "assets";
        // With an error code, is_directory returns false instead of throwing when the folder
        // cannot be read, and the search goes on to the source folder.
        if (std::error_code unreadable; std::filesystem::is_directory(beside, unreadable)) return beside;
    }
    return VELMORA_ASSETS_DIR;
}

int play() {
    // The host is declared first so that it is destroyed last: the game's destructor still uses
    // the host's runtime.
    desktop::DesktopHost host(findAssets());
    const Velmora game(host.runtime());
    host.run();
    return game.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument != "--log") {
            std::fputs("Usage: velmora [--log]\n  --log  writes the debug log on standard error\n", stderr);
            return EXIT_USAGE;
        }
        Log::setSink(Log::toStandardError);
    }

    try {
        // Handlers are tried in order, so the one for the display has to stand before
        // std::exception.
        return play();
    } catch (const desktop::NoDisplayError& error) {
        Log::toStandardError({"Velmora cannot open its window:", error.what()});
    } catch (const std::exception& error) {
        Log::toStandardError({"Velmora cannot run:", error.what()});
    }
    return EXIT_FAILURE;
}
