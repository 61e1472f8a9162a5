/*
 * Keeps one entry in playing_ per sounding id, from playSound until the channel plays out, is
 * stopped or has faded. All three ways end in forget, which finds the entry by its channel.
 */
#include "content/SoundManager.h"

#include <algorithm>

#include "content/AssetsLoader.h"
#include "platform/media/SoundMixer.h"
#include "platform/time/Tweener.h"

namespace velmora {
namespace {

using platform::SoundChannel;

constexpr double FADE_SECONDS = 1;
constexpr platform::Tweenable<SoundChannel> VOLUME{
    "volume", [](const SoundChannel& channel) { return channel.volume(); },
    [](SoundChannel& channel, double volume) { channel.setVolume(volume); }};

}  // namespace

SoundManager::~SoundManager() {
    // Tweens must not outlive the manager, as their onComplete calls back into it. The entries are
    // silenced without forget, which would erase from the map during the loop.
    for (const auto& entry : playing_) silence(*entry.second.channel);
}

void SoundManager::playSound(std::string_view id, int loops) {
    if (isSoundPlaying(id)) return;
    const auto sound = assets_.getSound(id);
    const auto channel = sound ? mixer_.play(sound, loops) : nullptr;
    // Without a channel no entry is made, so the id can be tried again.
    if (!channel) return;
    channel->addEventListener(platform::Event::COMPLETE, onPlayedOut_);
    playing_.emplace(id, Playback{channel});
}

void SoundManager::stopSound(std::string_view id, bool fade) {
    const auto found = playing_.find(id);
    if (found == playing_.end()) return;
    Playback& playback = found->second;
    if (!fade) {
        // This also cuts short a fade under way, since silence kills its tween.
        forget(playback.channel.get());
    } else if (!playback.fading) {
        playback.fading = true;
        tweener_.to(playback.channel, {{VOLUME, 0}},
                    {.seconds = FADE_SECONDS, .onComplete = [this, faded = playback.channel.get()] { forget(faded); }});
    }
}

double SoundManager::getVolume() const {
    return mixer_.volume();
}

void SoundManager::setVolume(double volume) {
    mixer_.setVolume(volume);
}

void SoundManager::silence(SoundChannel& channel) {
    tweener_.killTweensOf(channel);
    channel.stop();
}

void SoundManager::forget(platform::EventDispatcher* channel) {
    const auto found = std::find_if(playing_.begin(), playing_.end(),
                                    [&](const auto& entry) { return entry.second.channel.get() == channel; });
    // The channel may already have been forgotten.
    if (found == playing_.end()) return;
    silence(*found->second.channel);
    playing_.erase(found);
}

}  // namespace velmora
