/*
 * An audio port that forwards to one script object, which it keeps for creating sounds and for
 * playing them.
 */
#pragma once

#include <emscripten/val.h>

#include "platform/ports/AudioPort.h"

namespace velmora::web {

/// Plays sounds with page/audio.js.
class WebAudio final : public platform::AudioPort {
public:
    explicit WebAudio(emscripten::val audio) : audio_(std::move(audio)) {}

    std::shared_ptr<platform::Sound> createSound(std::string mp3) override;
    // Gives null when the script starts no voice, so check before use.
    std::unique_ptr<platform::Voice> play(const std::shared_ptr<platform::Sound>& sound, int times,
                                          double volume) override;

private:
    emscripten::val audio_;
};

}  // namespace velmora::web
