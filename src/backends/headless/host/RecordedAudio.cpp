#include "backends/headless/host/RecordedAudio.h"

#include <array>
#include <string_view>

namespace velmora::headless {
namespace {

/// Adds up the frames of an MPEG-1 layer III stream.
double durationMs(std::string_view mp3) {
    constexpr std::array<std::size_t, 16> KILOBITS{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<std::size_t, 4> SAMPLE_RATES{44100, 48000, 32000, 0};
    constexpr std::size_t SAMPLES_PER_FRAME = 1152;

    double duration = 0;
    for (std::size_t at = 0; at + 4 <= mp3.size();) {
        const auto byte = [&](std::size_t offset) { return std::size_t{static_cast<unsigned char>(mp3[at + offset])}; };
        const std::size_t kilobits = KILOBITS[byte(2) >> 4U];
        const std::size_t rate = SAMPLE_RATES[byte(2) >> 2U & 3U];
        if (byte(0) != 0xFF || (byte(1) & 0xFEU) != 0xFA || kilobits == 0 || rate == 0) {
            ++at;
            continue;
        }
        duration += 1000.0 * SAMPLES_PER_FRAME / static_cast<double>(rate);
        at += SAMPLES_PER_FRAME / 8 * 1000 * kilobits / rate + (byte(2) >> 1U & 1U);
    }
    return duration > 0 ? duration : RecordedAudio::DEFAULT_DURATION_MS;
}

struct TimedSound final : platform::Sound {
    double duration = 0;
};

class TimedVoice final : public platform::Voice {
public:
    TimedVoice(const double& nowMs, double duration, std::shared_ptr<double> volume)
        : nowMs_(nowMs), endMs_(nowMs + duration), volume_(std::move(volume)) {}

    void setVolume(double volume) override { *volume_ = volume; }
    bool hasEnded() const override { return nowMs_ >= endMs_; }

private:
    const double& nowMs_;
    double endMs_;
    std::shared_ptr<double> volume_;
};

}  // namespace

std::shared_ptr<platform::Sound> RecordedAudio::createSound(std::string mp3) {
    auto sound = std::make_shared<TimedSound>();
    sound->duration = durationMs(mp3);
    return sound;
}

std::unique_ptr<platform::Voice> RecordedAudio::play(const std::shared_ptr<platform::Sound>& sound, int times,
                                                     double volume) {
    std::erase_if(volumes_, [](const auto& gone) { return gone.expired(); });
    const auto sharedVolume = std::make_shared<double>(volume);
    volumes_.push_back(sharedVolume);
    return std::make_unique<TimedVoice>(nowMs_, dynamic_cast<const TimedSound&>(*sound).duration * times, sharedVolume);
}

std::vector<double> RecordedAudio::volumes() const {
    std::vector<double> result;
    for (const auto& volume : volumes_) {
        if (const auto alive = volume.lock()) result.push_back(*alive);
    }
    return result;
}

}  // namespace velmora::headless
