#include "backends/desktop/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "backends/desktop/sdl/MutedStandardError.h"
#include "platform/core/Numbers.h"

namespace velmora::desktop {
namespace {

// The format of the files, so that nothing is resampled and a loop closes on the exact sample.
constexpr int SAMPLE_RATE = 44100;
constexpr int MONO = 1;
// The mixer stands still while it decodes a sound: the buffer must outlast the longest.
constexpr int BUFFER_SAMPLES = 2048;
constexpr int CHANNELS = 32;

}  // namespace

/// One sound on one channel of the mixer, from the moment it is asked for.
class SdlAudio::Playback {
public:
    Playback(int channel, std::shared_ptr<EncodedSound> sound, int times)
        : channel_(channel), waitingFor_(std::move(sound)), times_(std::max(times, 1)) {}
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() {
        // Halting waits for a decoding to end, so it is spared for a sound that has played out.
        if (samples_ && Mix_Playing(channel_)) Mix_HaltChannel(channel_);
    }

    void setVolume(double volume) const {
        Mix_Volume(channel_, platform::toIntBetween(volume * MIX_MAX_VOLUME + 0.5, 0, MIX_MAX_VOLUME));
    }

    bool hasEnded() const { return !waitingFor_ && !(samples_ && Mix_Playing(channel_)); }

    void startIfDecoded(SoundCache& cache) {
        if (!waitingFor_) return;
        samples_ = cache.fetch(waitingFor_);
        if (samples_) Mix_PlayChannel(channel_, samples_.get(), times_ - 1);
        if (samples_ || waitingFor_->isBroken) waitingFor_.reset();
    }

private:
    int channel_;
    std::shared_ptr<EncodedSound> waitingFor_;
    int times_;
    Samples samples_;
};

class SdlAudio::SdlVoice final : public platform::Voice {
public:
    explicit SdlVoice(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    void setVolume(double volume) override { playback_->setVolume(volume); }
    bool hasEnded() const override { return playback_->hasEnded(); }

private:
    std::shared_ptr<Playback> playback_;
};

SdlAudio::Device::Device() {
    // Sound systems complain at length when there is no device, which is no fault here.
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    isOpen = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, MONO, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!isOpen) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(CHANNELS);
}

SdlAudio::Device::~Device() {
    if (!isOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::SdlAudio(std::size_t cacheBytes) : cache_(cacheBytes), channels_(device_.isOpen ? CHANNELS : 0) {}

std::shared_ptr<platform::Sound> SdlAudio::createSound(std::string mp3) {
    return std::make_shared<EncodedSound>(std::move(mp3));
}

std::unique_ptr<platform::Voice> SdlAudio::play(const std::shared_ptr<platform::Sound>& sound, int times,
                                                double volume) {
    auto encoded = std::static_pointer_cast<EncodedSound>(sound);
    const auto free = std::find_if(channels_.begin(), channels_.end(), [](const auto& user) { return user.expired(); });
    if (free == channels_.end() || encoded->isBroken) return nullptr;

    const int channel = static_cast<int>(free - channels_.begin());
    const auto playback = std::make_shared<Playback>(channel, std::move(encoded), times);
    playback->setVolume(volume);
    *free = playback;
    return std::make_unique<SdlVoice>(playback);
}

void SdlAudio::update() {
    for (const auto& user : channels_) {
        if (const auto playback = user.lock()) playback->startIfDecoded(cache_);
    }
}

}  // namespace velmora::desktop
