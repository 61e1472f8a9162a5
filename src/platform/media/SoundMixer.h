#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ports/AudioPort.h"

namespace platform {

/// One started sound. It dispatches Event::COMPLETE when it has played out, but not when it is stopped.
class SoundChannel final : public EventDispatcher {
public:
    SoundChannel(std::unique_ptr<Voice> voice, double globalVolume)
        : voice_(std::move(voice)), globalVolume_(globalVolume) {}

    double volume() const { return volume_; }
    void setVolume(double volume);
    void stop() { voice_.reset(); }

private:
    friend class SoundMixer;

    std::unique_ptr<Voice> voice_;
    double volume_ = 1;
    double globalVolume_;
};

/// Starts sounds, each on a channel of its own, under one global volume.
class SoundMixer {
public:
    explicit SoundMixer(AudioPort& audio) : audio_(audio) {}

    std::shared_ptr<Sound> createSound(std::string mp3) { return audio_.createSound(std::move(mp3)); }
    /// Plays the sound `loops` times, and once for 0. Null when there is no channel to be had.
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, int loops);

    double volume() const { return volume_; }
    void setVolume(double volume);

    /// Reports the channels that have played out.
    void update();

private:
    AudioPort& audio_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
    double volume_ = 1;
};

}  // namespace platform
