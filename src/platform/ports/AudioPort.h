#pragma once

#include <memory>
#include <string>

namespace platform {

/// A loaded sound; what it holds is the back end's affair.
class Sound {
public:
    virtual ~Sound() = default;
};

/// One playback. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
    virtual bool hasEnded() const = 0;
};

/// Plays MP3 sounds.
class AudioPort {
public:
    virtual ~AudioPort() = default;

    /// Cheap: decoding may wait until the sound is played.
    virtual std::shared_ptr<Sound> createSound(std::string mp3) = 0;
    /// Plays it `times` times in a row without a gap; null when it cannot be played.
    virtual std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, int times, double volume) = 0;
};

}  // namespace platform
