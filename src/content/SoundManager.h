#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Listener.h"

namespace platform {
class SoundChannel;
class SoundMixer;
class Tweener;
}  // namespace platform

namespace velmora {

class AssetsLoader;

/// Plays, fades and stops the loaded sounds by id, one playback per id at a time.
class SoundManager {
public:
    /// The loop count of music.
    static constexpr int FOR_EVER = std::numeric_limits<std::int32_t>::max();

    SoundManager(const AssetsLoader& assets, platform::SoundMixer& mixer, platform::Tweener& tweener)
        : assets_(assets), mixer_(mixer), tweener_(tweener) {}
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager();

    /// Does nothing when the id has no sound, or is still playing or fading. 0 loops play it once.
    void playSound(std::string_view id, int loops = 0);
    /// With `fade`, the sound dies away over a second, and counts as playing until then.
    void stopSound(std::string_view id, bool fade = false);
    bool isSoundPlaying(std::string_view id) const { return playing_.contains(id); }
    /// Calls visit(id) for each sound that is playing, in the order of the ids.
    template <class Visitor>
    void forEachPlaying(Visitor visit) const {
        for (const auto& entry : playing_) visit(entry.first);
    }

    /// Unmuting restores the full volume.
    void setMute(bool muted) { setVolume(muted ? 0 : 1); }
    bool getMute() const { return getVolume() == 0; }
    double getVolume() const;
    void setVolume(double volume);

private:
    struct Playback {
        std::shared_ptr<platform::SoundChannel> channel;
        bool fading = false;
    };

    void silence(platform::SoundChannel& channel);
    void forget(platform::EventDispatcher* channel);

    const AssetsLoader& assets_;
    platform::SoundMixer& mixer_;
    platform::Tweener& tweener_;
    std::map<std::string, Playback, std::less<>> playing_;
    platform::Listener onPlayedOut_{[this](platform::Event& event) { forget(event.target()); }};
};

}  // namespace velmora
