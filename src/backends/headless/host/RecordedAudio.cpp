/*
 * Measures an MP3 by its frame headers, and plays it as no more than an end time on the caller's
 * clock. The duration is found once, when the sound is created, and each voice multiplies it by
 * its number of repeats. A voice owns its volume and the recorder holds a weak pointer to it, so a
 * volume leaves the list as soon as its voice is destroyed.
 */
#include "backends/headless/host/RecordedAudio.h"

#include <array>
#include <string_view>

namespace velmora::headless {
namespace {

/// How one version of MPEG audio lays out its layer III frames.
struct Layout {
    // Indexed by the four bitrate bits of a header. Zero marks an index without a usable rate,
    // which durationMs takes for "no frame here".
    std::array<std::size_t, 16> kilobits;
    std::array<std::size_t, 4> sampleRates;
    std::size_t samplesPerFrame;
};

// MPEG-1, and MPEG-2 for the lower rates, by the version bits of a frame header.
constexpr Layout MPEG1{
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}, {44100, 48000, 32000, 0}, 1152};
constexpr Layout MPEG2{
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}, {22050, 24000, 16000, 0}, 576};

/// Adds up the frames of a layer III stream.
double durationMs(std::string_view mp3) {
    double duration = 0;
    for (std::size_t at = 0; at + 4 <= mp3.size();) {
        const auto byte = [&](std::size_t offset) { return std::size_t{static_cast<unsigned char>(mp3[at + offset])}; };
        // Clearing the lowest bit ignores the checksum flag, so that 0xFB counts as MPEG-1 just as
        // 0xFA does.
        const std::size_t version = byte(1) & 0xFEU;
        const Layout* layout = version == 0xFAU ? &MPEG1 : version == 0xF2U ? &MPEG2 : nullptr;
        const std::size_t kilobits = layout ? layout->kilobits[byte(2) >> 4U] : 0;
        const std::size_t rate = layout ? layout->sampleRates[byte(2) >> 2U & 3U] : 0;
        if (byte(0) != 0xFF || kilobits == 0 || rate == 0) {
            // Going on by a single byte skips tags and other data until a header fits.
            ++at;
            continue;
        }
        duration += 1000.0 * static_cast<double>(layout->samplesPerFrame) / static_cast<double>(rate);
        // The frame's length in bytes, plus one if the padding bit is set. At 128 kilobits and
        // 44100 Hz it is 144 * 1000 * 128 / 44100 = 417, or 418 with padding. Dividing by the rate
        // last loses no more than the final fraction.
        at += layout->samplesPerFrame / 8 * 1000 * kilobits / rate + (byte(2) >> 1U & 1U);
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
    // A reference, so that the voice sees time pass. The clock must outlive it.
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
    // Forgets the voices that are gone, or the list would grow with every sound played.
    std::erase_if(volumes_, [](const auto& gone) { return gone.expired(); });
    const auto sharedVolume = std::make_shared<double>(volume);
    volumes_.push_back(sharedVolume);
    // The cast throws std::bad_cast for a sound that another audio port has made.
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
