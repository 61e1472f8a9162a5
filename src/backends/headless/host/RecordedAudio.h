#pragma once

#include <memory>
#include <vector>

#include "platform/ports/AudioPort.h"

namespace velmora::headless {

/// Plays nothing, but lets each sound last as long as its file says, on the virtual clock.
class RecordedAudio final : public platform::AudioPort {
public:
    /// How long what is not an MP3 file lasts, so that any bytes can stand for a sound in a test.
    static constexpr double DEFAULT_DURATION_MS = 1000;

    explicit RecordedAudio(const double& nowMs) : nowMs_(nowMs) {}

    std::shared_ptr<platform::Sound> createSound(std::string mp3) override;
    std::unique_ptr<platform::Voice> play(const std::shared_ptr<platform::Sound>& sound, int times,
                                          double volume) override;

    /// The volumes of the voices that exist, oldest first.
    std::vector<double> volumes() const;

private:
    const double& nowMs_;
    std::vector<std::weak_ptr<double>> volumes_;
};

}  // namespace velmora::headless
