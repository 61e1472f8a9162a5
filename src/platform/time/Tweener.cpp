/*
 * Runs tweens from `to` through start and begin to a step per frame. Tweens that are killed,
 * replaced or finished are only marked as ended; advance erases them after its loop, so its
 * indexes stay valid while completions call back into the tweener.
 */
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Sprite.h"

namespace platform {

void Tweener::to(DisplayObject& target, std::initializer_list<TweenGoal<DisplayObject>> goals, TweenOptions options) {
    to(target.shared_from_this(), goals, std::move(options));
}

void Tweener::start(Tween tween) {
    // Held by pointer, so the Tween that step is working on stays put when a completion makes the
    // vector grow.
    tweens_.push_back(std::make_unique<Tween>(std::move(tween)));
    if (tweens_.back()->options.delay <= 0) begin(*tweens_.back());
}

void Tweener::begin(Tween& tween) {
    const auto taken = [&](const Track& track) {
        return std::any_of(tween.tracks.begin(), tween.tracks.end(),
                           [&](const Track& own) { return own.name == track.name; });
    };
    for (const auto& other : tweens_) {
        // Tweens still in their delay keep their tracks, and this one skips itself, as `begun` is
        // not yet set.
        if (!other->begun || !other->runsOn(tween.address)) continue;
        // Ends the other tween only if it has just lost its last track; one made without goals
        // goes on waiting.
        if (std::erase_if(other->tracks, taken) > 0 && other->tracks.empty()) other->ended = true;
    }
    // Read now rather than in `to`, so a delayed tween starts from the value at the end of its
    // delay.
    for (Track& track : tween.tracks) track.from = track.get();
    tween.begun = true;
}

void Tweener::advance(double elapsedMs) {
    // Those that a completion starts wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) step(*tweens_[i], elapsedMs / 1000);
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended || tween->target.expired(); });
}

void Tweener::step(Tween& tween, double seconds) {
    // Held for the whole step, because the tracks refer to the target by plain reference.
    const auto target = tween.target.lock();
    if (!target || tween.ended) return;
    const TweenOptions& options = tween.options;
    tween.elapsed += seconds;
    if (tween.elapsed < options.delay) return;
    if (!tween.begun) begin(tween);

    const double lastRun = std::max(options.repeat, 0);
    // A tween of 0 seconds counts as having done all its runs, which also avoids dividing by zero.
    const double runs = options.seconds > 0 ? (tween.elapsed - options.delay) / options.seconds : lastRun + 1;
    const bool finished = options.repeat != TweenOptions::FOR_EVER && runs >= lastRun + 1;
    // With 2 seconds, repeat 1 and no delay, 3 seconds give runs = 1.5: run 1, halfway, and
    // backwards if yoyo is set.
    const double run = finished ? lastRun : std::floor(runs);
    const double time = finished ? 1 : runs - run;
    const bool backwards = options.yoyo && std::fmod(run, 2) == 1;
    const double share = options.ease(backwards ? 1 - time : time);
    for (const Track& track : tween.tracks) track.set(track.from * (1 - share) + track.to * share);

    if (!finished) return;
    // Set before the callback, so isTweening no longer counts this tween there.
    tween.ended = true;
    if (options.onComplete) options.onComplete();
}

void Tweener::kill(const void* address) {
    for (const auto& tween : tweens_) {
        if (tween->address == address) tween->ended = true;
    }
}

bool Tweener::has(const void* address) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) { return tween->runsOn(address); });
}

void Tweener::killTweensBelow(const DisplayObject& root) {
    const auto* sprite = tweens_.empty() ? nullptr : dynamic_cast<const Sprite*>(&root);
    if (!sprite) return;
    for (const auto& child : sprite->children()) {
        killTweensOf(*child);
        killTweensBelow(*child);
    }
}

}  // namespace platform
