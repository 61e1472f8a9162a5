#include "backends/desktop/sdl/SoundCache.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>

namespace velmora::desktop {
namespace {

Samples decode(const std::string& mp3) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_TRUE);
    // SDL keeps an error text for each thread, and only frees it by itself for threads of its own.
    SDL_TLSCleanup();
    return chunk ? Samples(chunk, Mix_FreeChunk) : nullptr;
}

}  // namespace

Samples SoundCache::fetch(const std::shared_ptr<EncodedSound>& sound) {
    if (decoding_.valid()) {
        if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        keep(decoding_.get());
    }

    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.sound == sound; });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return found->samples;
    }
    if (!sound->isBroken) {
        decoding_ = std::async(std::launch::async, [sound] { return Entry{sound, decode(sound->mp3)}; });
    }
    return nullptr;
}

std::size_t SoundCache::bytes() const {
    std::size_t total = 0;
    for (const Entry& entry : entries_) total += entry.samples->alen;
    return total;
}

void SoundCache::keep(Entry entry) {
    if (!entry.samples) {
        entry.sound->isBroken = true;
        return;
    }
    entries_.push_front(std::move(entry));
    // A sound that is playing outlives its entry.
    while (entries_.size() > 1 && bytes() > capacity_) entries_.pop_back();
}

}  // namespace velmora::desktop
