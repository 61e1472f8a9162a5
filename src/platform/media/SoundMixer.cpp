/*
 * Starts voices and keeps their channels until `update` finds them ended or stopped. A voice
 * sounds at its channel's volume times the mixer's, so a change of either sets the product anew:
 * 0.5 under 0.4 plays at 0.2. Nothing else here drops channels or reports their end, so `update`
 * has to be called regularly.
 */
#include "platform/media/SoundMixer.h"

#include <algorithm>

namespace platform {

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (voice_) voice_->setVolume(volume_ * globalVolume_);
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::shared_ptr<Sound>& sound, int loops) {
    auto voice = sound ? audio_.play(sound, std::max(loops, 1), volume_) : nullptr;
    if (!voice) return nullptr;
    return channels_.emplace_back(std::make_shared<SoundChannel>(std::move(voice), volume_));
}

void SoundMixer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (const auto& channel : channels_) {
        channel->globalVolume_ = volume_;
        channel->setVolume(channel->volume());
    }
}

void SoundMixer::update() {
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (const auto& channel : channels_) {
        if (!channel->voice_ || !channel->voice_->hasEnded()) continue;
        channel->stop();
        ended.push_back(channel);
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->voice_; });
    // Listeners run last, since one may call `play` and grow `channels_`, which would break a loop
    // over it.
    for (const auto& channel : ended) channel->dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace platform
