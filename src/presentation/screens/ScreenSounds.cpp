/*
 * Brings the looping music into line with the state stack at each call of followStack(), and plays
 * or stops the single sounds of the other screens. Two states can name the same file, so the pause
 * compares file addresses and not state names before it silences or starts anything.
 */
#include "presentation/screens/ScreenSounds.h"

#include <utility>

#include "content/AssetsLoader.h"
#include "content/SoundManager.h"
#include "simulation/components/Game.h"

namespace velmora {

namespace {

bool hasMusicOnly(std::string_view screen) {
    return screen == Game::MAIN_MENU || screen == Game::OPTIONS || screen == Game::KVZ;
}

}  // namespace

void ScreenSounds::followStack(const Game& game) {
    const bool paused = game.containsState(Game::OPTIONS);
    // Music that the pause fades out must not start again each time it has died away.
    const auto audible = [&](std::string_view id) { return !paused || sharesOptionsFile(id); };

    setMusic(Game::MAIN_MENU, !game.containsState(Game::INGAME) && audible(Game::MAIN_MENU));
    if (paused) {
        followOptions(game);
    } else {
        setMusic(Game::OPTIONS, false);
    }
    for (const std::string_view state : {Game::KVZ, Game::DASHBOARD})
        setMusic(state, game.containsState(state) && audible(state));
}

void ScreenSounds::playStateSound(std::string_view screen) {
    if (hasMusicOnly(screen)) return;
    // The screen is recorded even when it stays silent, so VICTORY mutes just the next single
    // sound: after VICTORY, a first screen is silent and a second one is heard.
    if (std::exchange(lastSoundPlayed_, screen) != Game::VICTORY) sounds_.playSound(screen);
}

void ScreenSounds::stopStateSound(std::string_view screen) {
    if (!hasMusicOnly(screen)) sounds_.stopSound(screen, true);
}

void ScreenSounds::setMusic(std::string_view id, bool wanted) {
    if (wanted) {
        sounds_.playSound(id, SoundManager::FOR_EVER);
    } else {
        sounds_.stopSound(id, true);
    }
}

bool ScreenSounds::sharesOptionsFile(std::string_view id) const {
    return assets_.getAssetUrl(id) == assets_.getAssetUrl(Game::OPTIONS);
}

void ScreenSounds::followOptions(const Game& game) {
    bool playingAlready = false;
    // A stacked state with the same file as the options counts as their music, which avoids
    // playing that file twice; a state with another file is stopped.
    for (const std::string& state : game.getStateStack()) {
        if (sharesOptionsFile(state)) {
            playingAlready = playingAlready || sounds_.isSoundPlaying(state);
        } else {
            setMusic(state, false);
        }
    }
    if (!playingAlready) setMusic(Game::OPTIONS, true);
}

}  // namespace velmora
