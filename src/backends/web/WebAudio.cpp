/*
 * Wraps the script's sounds and voices in the platform's audio types. createSound hands the MP3
 * bytes to the script and keeps the object that comes back; play passes that object in again and
 * wraps the resulting voice, whose lifetime controls the playing.
 */
#include "backends/web/WebAudio.h"

#include <cstdint>

namespace velmora::web {
namespace {

using emscripten::val;

struct WebSound final : platform::Sound {
    explicit WebSound(val scriptSound) : sound(std::move(scriptSound)) {}

    val sound;
};

class WebVoice final : public platform::Voice {
public:
    explicit WebVoice(val voice) : voice_(std::move(voice)) {}
    // Letting go of a voice silences it, so the caller must keep it for as long as it should be
    // heard.
    ~WebVoice() override { voice_.call<void>("stop"); }

    void setVolume(double volume) override { voice_.call<void>("setVolume", volume); }
    bool hasEnded() const override { return voice_["ended"].isTrue(); }

private:
    val voice_;
};

}  // namespace

std::shared_ptr<platform::Sound> WebAudio::createSound(std::string mp3) {
    // Only a view of the string's memory, which is freed on return: the script must copy the bytes
    // if it decodes them later.
    const val bytes(emscripten::typed_memory_view(mp3.size(), reinterpret_cast<const std::uint8_t*>(mp3.data())));
    return std::make_shared<WebSound>(audio_.call<val>("createSound", bytes));
}

std::unique_ptr<platform::Voice> WebAudio::play(const std::shared_ptr<platform::Sound>& sound, int times,
                                                double volume) {
    // The cast is unchecked, so the sound must come from createSound of this class, and must not
    // be null.
    const val voice = audio_.call<val>("play", static_cast<const WebSound&>(*sound).sound, times, volume);
    if (voice.isNull()) return nullptr;
    return std::make_unique<WebVoice>(voice);
}

}  // namespace velmora::web
