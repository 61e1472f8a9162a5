#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "backends/desktop/sdl/SoundCache.h"
#include "platform/ports/AudioPort.h"

namespace velmora::desktop {

/// Plays sounds with SDL2_mixer. Without a sound device, nothing can be played and the game is silent.
class SdlAudio final : public platform::AudioPort {
public:
    /// Enough for all the music and a few scenes at once.
    static constexpr std::size_t CACHE_BYTES = 16 << 20;

    explicit SdlAudio(std::size_t cacheBytes = CACHE_BYTES);

    std::shared_ptr<platform::Sound> createSound(std::string mp3) override;
    std::unique_ptr<platform::Voice> play(const std::shared_ptr<platform::Sound>& sound, int times,
                                          double volume) override;

    /// Once per frame: starts the voices whose sound has been decoded meanwhile.
    void update();
    std::size_t cachedBytes() const { return cache_.bytes(); }

private:
    class Playback;
    class SdlVoice;

    /// The open sound device. It comes first, so that it is closed last.
    struct Device {
        Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
        ~Device();

        bool isOpen = false;
    };

    Device device_;
    SoundCache cache_;
    /// By mixer channel. A voice keeps its channel even after it has ended, so it can never silence another.
    std::vector<std::weak_ptr<Playback>> channels_;
};

}  // namespace velmora::desktop
