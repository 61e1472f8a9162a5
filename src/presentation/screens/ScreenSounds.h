#pragma once

#include <string>
#include <string_view>

namespace velmora {

class AssetsLoader;
class Game;
class SoundManager;

/// Plays the sounds named after the game states: looping music for four of them, a single sound for the others.
class ScreenSounds final {
public:
    ScreenSounds(SoundManager& sounds, const AssetsLoader& assets) : sounds_(sounds), assets_(assets) {}

    /// Starts and fades the music so that it follows the stack; called on every frame.
    void followStack(const Game& game);
    void playStateSound(std::string_view screen);
    void stopStateSound(std::string_view screen);

private:
    void setMusic(std::string_view id, bool wanted);
    bool sharesOptionsFile(std::string_view id) const;
    void followOptions(const Game& game);

    SoundManager& sounds_;
    const AssetsLoader& assets_;
    std::string lastSoundPlayed_;
};

}  // namespace velmora
