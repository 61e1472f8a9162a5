/*
 * Animates a change of scene by tweening named parts of the decor, skipping those that a scene
 * lacks. animateOut() sends the parts away; after the decor has moved to its new frame,
 * animateIn() puts the parts outside and springs them back to their rest positions. Those
 * positions are recorded on the first visit to each frame, before anything there is moved, and
 * reused on later visits. A tween on the decor itself marks the end of the whole entrance.
 */
#include "presentation/decor/SceneAnimator.h"

#include "constants/TimeManagement.h"
#include "platform/core/Random.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/time/DisplayTweens.h"

namespace velmora {

namespace tween = platform::tween;
using platform::Stage;

namespace {

constexpr std::string_view SKYLINE = "skyline";
constexpr double ABOVE_THE_STAGE = -300;
constexpr double CHANCE_OF_FALLING_IN = 0.6;
constexpr double FULL_BLUR = 40;
constexpr double BLUR_ONSET_SECONDS = 0.05;

}  // namespace

void SceneAnimator::animateOut(platform::Clip& decor) {
    const platform::TweenOptions leaving = {.seconds = TimeManagement::ANIMATION_OUT_TIME};
    for (const std::string_view name : MOVING_PARTS) {
        const auto part = decor.find(name);
        if (!part) continue;
        // Ends an entrance still running, which would otherwise go on pulling the part back to its
        // place.
        tweener_.killTweensOf(*part);
        if (name == SKYLINE) {
            // The skyline leaves sideways, to the left or right with equal odds, by its own width
            // beyond the edge; the other parts go up.
            tweener_.to(*part, {{tween::X, random_.next() < 0.5 ? -part->width() : Stage::WIDTH + part->width()}},
                        leaving);
        } else {
            tweener_.to(*part, {{tween::Y, ABOVE_THE_STAGE}}, leaving);
        }
    }
    const auto student = decor.find("perso");
    if (student && blurs_) tweener_.to(*student, {{tween::BLUR_X, FULL_BLUR}}, leaving);
}

void SceneAnimator::animateIn(platform::Clip& decor, std::function<void()> onSettled) {
    // Must be read before the loop moves a part, or positions off the stage would be stored as
    // places of rest.
    const Positions& restPositions = restPositionsOf(decor);
    for (std::size_t i = 0; i < MOVING_PARTS.size(); ++i) {
        const auto part = decor.find(MOVING_PARTS[i]);
        if (!part) continue;
        const platform::Point rest = restPositions[i];
        tweener_.killTweensOf(*part);
        // A part caught on its way comes back from where it is.
        if (part->x() == rest.x) placeOffStage(*part);
        tweener_.to(*part, {{tween::X, rest.x}, {tween::Y, rest.y}},
                    {.seconds = TimeManagement::ANIMATION_IN_TIME, .ease = platform::easing::elasticOut});
    }
    if (blurs_) blurIn(decor);

    // Drops the timer of an earlier entrance, and with it that scene's onSettled.
    tweener_.killTweensOf(decor);
    // With no property to change, this tween serves as a timer that lasts as long as the parts'
    // flight.
    tweener_.to(decor, {}, {.seconds = TimeManagement::ANIMATION_IN_TIME, .onComplete = std::move(onSettled)});
}

const SceneAnimator::Positions& SceneAnimator::restPositionsOf(const platform::Clip& decor) {
    const auto [entry, isNew] = restPositions_.try_emplace(decor.currentFrame());
    // Runs only for a new entry; on later visits the parts may be in mid-flight. The indexes match
    // MOVING_PARTS, and the returned reference stays valid as the map grows.
    for (std::size_t i = 0; isNew && i < MOVING_PARTS.size(); ++i) {
        if (const auto part = decor.find(MOVING_PARTS[i])) entry->second[i] = {part->x(), part->y()};
    }
    return entry->second;
}

void SceneAnimator::placeOffStage(platform::DisplayObject& part) {
    // Measured from what is drawn, which need not lie at the part's origin.
    const platform::Rect drawn = part.boundsInParent();
    if (part.name() == SKYLINE) {
        // With x 120 and a drawing 300 wide that starts at 100, x becomes -280: the drawing then
        // spans -300 to 0, just past the left edge.
        part.setX(part.x() - drawn.x - drawn.width);
    } else {
        // About six times in ten the part starts above the stage with its lower edge at 0,
        // otherwise below it with a gap of its own height.
        const double top = random_.next() < CHANCE_OF_FALLING_IN ? -drawn.height : Stage::HEIGHT + drawn.height;
        part.setY(part.y() - drawn.y + top);
    }
}

void SceneAnimator::blurIn(const platform::Clip& decor) {
    for (const std::string_view name : {"perso", "bulle"}) {
        const auto part = decor.find(name);
        if (!part) continue;
        tweener_.to(*part, {{tween::BLUR_X, FULL_BLUR}}, {.seconds = BLUR_ONSET_SECONDS});
        // The delay lets the blur build up first, and the shortened duration makes it clear just
        // as the entrance ends.
        tweener_.to(*part, {{tween::BLUR_X, 0}},
                    {.seconds = TimeManagement::ANIMATION_IN_TIME - BLUR_ONSET_SECONDS, .delay = BLUR_ONSET_SECONDS});
    }
}

}  // namespace velmora
