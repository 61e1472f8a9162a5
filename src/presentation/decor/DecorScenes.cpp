/*
 * Picks a scene of the running activity, switches the decor to it and plays its ambience once the
 * parts have settled. play() first shows the opening scene, then compares the running activity
 * with the last one seen and changes scene when they differ. It also draws a scene early for the
 * activity chosen next and gives the stage a copy to prepare; sceneOf() later returns that same
 * draw, so the prepared scene is the one shown.
 */
#include "presentation/decor/DecorScenes.h"

#include <utility>

#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "simulation/components/Activity.h"
#include "simulation/systems/ActivitySystem.h"
#include "util/utils.h"

namespace velmora {

namespace {

constexpr std::string_view OPENING_ACTIVITY = "Rentrée";

}  // namespace

void DecorScenes::play(platform::Clip& decor, int nextActivityId) {
    if (std::exchange(paused_, false)) sounds_.playSound(ambience_);

    if (std::exchange(firstScenePending_, false)) {
        const Activity* opening = activities_.getActivityByName(OPENING_ACTIVITY);
        if (opening && !opening->sceneLabels.empty()) showScene(decor, opening->sceneLabels.front());
        // lastActivityId_ is still empty here, so an activity running on the next frame counts as
        // new and gets its own scene.
        return;
    }

    const Activity* current = activities_.getCurrentActivity();
    if (!current) {
        // Forgetting the id makes the same activity count as new when it starts again after a gap.
        lastActivityId_.reset();
    } else if (std::exchange(lastActivityId_, current->id) != current->id && !current->sceneLabels.empty()) {
        // sceneOf() returns a copy, which matters because showScene() clears foreseen_ before it
        // reads the label.
        changeScene(decor, sceneOf(*current));
    }
    // A chosen activity that is already running is replaced by INACTIVE_ID, so that no second
    // scene is drawn for it.
    foresee(decor, current && current->id == nextActivityId ? Activity::INACTIVE_ID : nextActivityId);
}

void DecorScenes::pause() {
    paused_ = true;
    sounds_.stopSound(ambience_);
}

void DecorScenes::reset() {
    forgetForeseen();
    sounds_.stopSound(std::exchange(ambience_, {}));
    firstScenePending_ = true;
    paused_ = false;
    lastActivityId_.reset();
    animator_.forgetRestPositions();
}

void DecorScenes::changeScene(platform::Clip& decor, const std::string& label) {
    sounds_.stopSound(std::exchange(ambience_, {}));
    sounds_.playSound(Sounds::SOUND_ANIMATE_OUT);
    animator_.animateOut(decor);
    showScene(decor, label);
}

void DecorScenes::showScene(platform::Clip& decor, const std::string& label) {
    forgetForeseen();
    decor.gotoAndStop(label);
    sounds_.playSound(Sounds::SOUND_ANIMATE_IN);
    // Until the parts settle ambience_ stays empty after a change. If the game is paused at that
    // moment the name is only stored, and play() starts the sound on resuming.
    animator_.animateIn(decor, [this, shown = std::string(decor.currentLabel())] {
        ambience_ = shown;
        if (!paused_) sounds_.playSound(ambience_);
    });
}

// The labels must not be empty, or size() - 1 would wrap around; both callers check this first.
std::string DecorScenes::sceneOf(const Activity& activity) {
    if (foreseen_ && foreseen_->activityId == activity.id) return foreseen_->label;
    const auto& labels = activity.sceneLabels;
    const int pick = utils::randomIntBetween(random_, 0, static_cast<double>(labels.size() - 1));
    return labels[static_cast<std::size_t>(pick)];
}

void DecorScenes::foresee(platform::Clip& decor, int activityId) {
    // A choice holds until the scene changes, even once the calendar has taken it.
    const Activity* next = activities_.getActivityByActivityId(activityId);
    if (!next || next->sceneLabels.empty() || (foreseen_ && foreseen_->activityId == activityId)) return;

    foreseen_ = Foreseen{activityId, sceneOf(*next), decor.stage()};
    // Without a stage the drawn label is still kept for the change, only with no copy prepared.
    if (!foreseen_->stage) return;
    // A copy of the decor on that scene, where the decor stands, with its parts at rest, as they end their flight in.
    const auto scene = decor.makeAnother();
    scene->gotoAndStop(foreseen_->label);
    scene->setMatrix(decor.matrixToStage());
    foreseen_->stage->prepare(scene);
}

void DecorScenes::forgetForeseen() {
    // Uses the stage stored with the choice, because reset() has no decor to ask.
    if (foreseen_ && foreseen_->stage) foreseen_->stage->prepare(nullptr);
    foreseen_.reset();
}

}  // namespace velmora
