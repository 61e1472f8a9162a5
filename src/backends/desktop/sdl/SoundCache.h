#pragma once

#include <cstddef>
#include <future>
#include <list>
#include <memory>
#include <string>

#include "platform/ports/AudioPort.h"

struct Mix_Chunk;

namespace velmora::desktop {

/// An MP3 file in memory.
struct EncodedSound final : platform::Sound {
    explicit EncodedSound(std::string bytes) : mp3(std::move(bytes)) {}

    const std::string mp3;
    bool isBroken = false;  ///< Decoding it has failed.
};

using Samples = std::shared_ptr<Mix_Chunk>;

/// Decodes sounds one at a time on another thread, and keeps those played most recently.
class SoundCache {
public:
    explicit SoundCache(std::size_t capacityBytes) : capacity_(capacityBytes) {}

    /// Never waits: null means "ask again later", unless the sound has been marked as broken. It is null for every
    /// sound while one is being decoded, since starting a playback would then have to wait for the mixer.
    Samples fetch(const std::shared_ptr<EncodedSound>& sound);

    std::size_t bytes() const;

private:
    struct Entry {
        std::shared_ptr<EncodedSound> sound;
        Samples samples;
    };

    void keep(Entry entry);

    std::size_t capacity_;
    std::list<Entry> entries_;  ///< The most recently played comes first.
    std::future<Entry> decoding_;
};

}  // namespace velmora::desktop
