/*
 * Runs a timeline by keeping one slot per placement of the definition, filled while that placement
 * stands on the current frame. Frame changes pass through showFrame, which updates the children
 * first and then runs the frame's actions, and these may change the frame again. On each advance
 * the inherited step comes first, then the looping motions, then the clip's own frame if it is
 * playing.
 */
#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/symbols/ClipDefinition.h"
#include "platform/symbols/SymbolSpace.h"

namespace platform {
namespace {

/// Frame actions that send the timeline to each other are cut off after this many jumps.
constexpr int MAX_ACTION_DEPTH = 8;

}  // namespace

// Must run before the timeline is used. The symbol space is kept as a bare pointer and has to
// outlive the clip.
void Clip::create(std::shared_ptr<const ClipDefinition> definition, const SymbolSpace& symbols) {
    definition_ = std::move(definition);
    symbols_ = &symbols;
    slots_.resize(definition_->placements.size());
    playing_ = definition_->timeline.plays;
    updateChildren();
    onCreated();
    // If onCreated moved the timeline, showFrame has already run the actions of the new frame.
    if (frame_ == 1) runFrameActions();
}

int Clip::totalFrames() const {
    return definition_ ? definition_->timeline.length : 1;
}

std::string_view Clip::currentLabel() const {
    return definition_ ? definition_->timeline.labelAt(frame_) : "";
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    return definition_ ? definition_->timeline.frameOf(label) : std::nullopt;
}

bool Clip::gotoAndStop(std::string_view label) {
    const auto frame = frameOf(label);
    if (frame) gotoAndStop(*frame);
    return frame.has_value();
}

bool Clip::gotoAndPlay(std::string_view label) {
    const auto frame = frameOf(label);
    if (frame) gotoAndPlay(*frame);
    return frame.has_value();
}

std::shared_ptr<Clip> Clip::makeAnother() const {
    return symbols_ ? symbols_->instantiate(definition_) : std::make_shared<Clip>();
}

void Clip::setFrameAction(int frame, std::function<void()> action) {
    frameActions_[frame] = std::move(action);
}

bool Clip::hasOwnLookOn(int frame) const {
    return definition_ &&
           std::any_of(definition_->placements.begin(), definition_->placements.end(),
                       [&](const Placement& placed) { return placed.frames.has(frame) && !placed.frames.has(1); });
}

void Clip::go(int frame, bool playing) {
    playing_ = playing;
    // Clamping makes nextFrame on the last frame stay there.
    showFrame(std::clamp(frame, 1, totalFrames()));
    if (Stage* root = stage()) root->notifyWhenConstructed(shared_from_this());
}

void Clip::showFrame(int frame) {
    // Going to the current frame neither rebuilds children nor repeats actions. It also stops a
    // clip without a definition, whose one frame is 1, before definition_ is read.
    if (frame == frame_) return;
    frame_ = frame;
    updateChildren();
    runFrameActions();
}

void Clip::updateChildren() {
    // The nearest earlier placement still in this clip. A new child goes right above it, or to the
    // bottom when there is none, which keeps the order of placements among children that code has
    // added.
    const DisplayObject* below = nullptr;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Placement& placement = definition_->placements[i];
        Slot& slot = slots_[i];
        if (!placement.frames.has(frame_)) {
            if (slot.object) removeChild(*slot.object);
            // Clearing the slot also puts its loop back to frame 1.
            slot = {};
            continue;
        }
        if (!slot.object) {
            slot.object = symbols_->place(placement);
            addChildAt(slot.object, below ? indexOf(*below) + 1 : 0);
        }
        if (placement.motion) placement.motion->apply(placement.motion->loops ? slot.loopFrame : frame_, *slot.object);
        // Code may have moved the object to another parent, and then it has no index here to build
        // on.
        if (slot.object->parent() == this) below = slot.object.get();
    }
    attachMasks();
}

void Clip::attachMasks() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::string& maskName = definition_->placements[i].maskName;
        if (slots_[i].object && !maskName.empty()) slots_[i].object->setMask(find(maskName));
    }
}

void Clip::runFrameActions() {
    if (actionDepth_ >= MAX_ACTION_DEPTH) return;
    ++actionDepth_;
    // The action may move the timeline; the jump below belongs to this frame and is dropped if it
    // has been left.
    const int frame = frame_;
    if (const auto action = frameActions_.find(frame); action != frameActions_.end()) action->second();
    const auto& jumps = definition_->timeline.actions;
    if (const auto jump = jumps.find(frame); jump != jumps.end() && frame == frame_) {
        playing_ = jump->second.plays;
        showFrame(jump->second.frame);
    }
    --actionDepth_;
}

void Clip::advanceTimeline() {
    Sprite::advanceTimeline();
    advanceLoops();
    // Wraps after the last frame: with 5 frames, 5 % 5 + 1 is 1.
    if (playing_) showFrame(frame_ % totalFrames() + 1);
}

// Loops keep their own count in the slot, so they go on while the clip itself is stopped.
void Clip::advanceLoops() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.object) continue;
        const auto& motion = definition_->placements[i].motion;
        if (!motion || !motion->loops) continue;
        slot.loopFrame = slot.loopFrame % motion->length() + 1;
        motion->apply(slot.loopFrame, *slot.object);
    }
}

}  // namespace platform
