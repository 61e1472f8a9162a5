/*
 * Keeps the state of a badge and shows it on the attached drawing, with a sound for some changes.
 * The drawing is held weakly: without one the state still changes, and attach() draws the current
 * state on a new one.
 */
#include "presentation/dashboard/ChecklistBadge.h"

#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/display/Clip.h"

namespace velmora {

void ChecklistBadge::attach(const std::shared_ptr<platform::Clip>& drawing) {
    if (drawing == drawing_.lock()) return;
    drawing_ = drawing;
    draw();
}

void ChecklistBadge::setState(State state) {
    if (state == STATE_SOME_WARNING_EVENTS) {
        sounds_.playSound(Sounds::SOUND_CHECKLIST_WARNING);
        // A warning is temporary. Falling back from it to active events makes no second sound, as
        // that needs STATE_NOTHING_TO_NOTICE before it.
        warningTimer_ = scheduler_.after(WARNING_MS, [this] { setState(STATE_SOME_ACTIVE_EVENTS); });
    } else if (state == state_) {
        return;
    } else if (state == STATE_SOME_ACTIVE_EVENTS && state_ == STATE_NOTHING_TO_NOTICE) {
        sounds_.playSound(Sounds::SOUND_CHECKLIST_ADDEVENT);
    }
    state_ = state;
    draw();
}

void ChecklistBadge::reset() {
    // Stopped first, or a pending warning would later switch the badge on again.
    warningTimer_.stop();
    setState(STATE_NOTHING_TO_NOTICE);
}

void ChecklistBadge::draw() {
    const auto drawing = drawing_.lock();
    if (!drawing) return;
    if (state_ == STATE_SOME_WARNING_EVENTS) {
        drawing->gotoAndPlay(1);
    } else {
        drawing->gotoAndStop(state_ == STATE_SOME_ACTIVE_EVENTS ? "on" : "off");
    }
}

}  // namespace velmora
