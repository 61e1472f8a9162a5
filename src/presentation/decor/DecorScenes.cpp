#include "presentation/decor/DecorScenes.h"

#include <utility>

#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/display/Clip.h"
#include "simulation/components/Activity.h"
#include "simulation/systems/ActivitySystem.h"
#include "util/utils.h"

namespace velmora {

namespace {

constexpr std::string_view OPENING_ACTIVITY = "Rentrée";

}  // namespace

void DecorScenes::play(platform::Clip& decor) {
    if (std::exchange(paused_, false)) sounds_.playSound(ambience_);

    if (std::exchange(firstScenePending_, false)) {
        const Activity* opening = activities_.getActivityByName(OPENING_ACTIVITY);
        if (opening && !opening->sceneLabels.empty()) showScene(decor, opening->sceneLabels.front());
        return;
    }

    const Activity* current = activities_.getCurrentActivity();
    if (!current) {
        lastActivityId_.reset();
    } else if (std::exchange(lastActivityId_, current->id) != current->id && !current->sceneLabels.empty()) {
        const auto& labels = current->sceneLabels;
        const int pick = utils::randomIntBetween(random_, 0, static_cast<double>(labels.size() - 1));
        changeScene(decor, labels[static_cast<std::size_t>(pick)]);
    }
}

void DecorScenes::pause() {
    paused_ = true;
    sounds_.stopSound(ambience_);
}

void DecorScenes::reset() {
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
    decor.gotoAndStop(label);
    sounds_.playSound(Sounds::SOUND_ANIMATE_IN);
    animator_.animateIn(decor, [this, shown = std::string(decor.currentLabel())] {
        ambience_ = shown;
        if (!paused_) sounds_.playSound(ambience_);
    });
}

}  // namespace velmora
