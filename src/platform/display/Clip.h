#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

struct ClipDefinition;
class SymbolSpace;

/// A sprite with a timeline, made from a symbol of a library. Frames count from 1.
///
/// Showing a frame builds its children at once. A child stays the same object while the timeline moves among its
/// frames, and is made afresh after it has been away. Event::FRAME_CONSTRUCTED follows before the next painting.
class Clip : public Sprite {
public:
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The label of the current frame, or else of the nearest before it; empty when there is none.
    std::string_view currentLabel() const;
    std::optional<int> frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    /// A frame beyond the timeline shows its nearest end.
    void gotoAndStop(int frame) { go(frame, false); }
    void gotoAndPlay(int frame) { go(frame, true); }
    /// An unknown label changes nothing and answers false.
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(std::string_view label);
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }

    /// A new instance of the same symbol, on its first frame and off the stage.
    std::shared_ptr<Clip> makeAnother() const;

    /// Runs `action` whenever the timeline arrives on that frame. It may capture the clip, which owns it.
    void setFrameAction(int frame, std::function<void()> action);

    void advanceTimeline() override;

protected:
    /// Called once, when the children of the first frame exist. A view class does here what needs them.
    virtual void onCreated() {}

    /// Where the clip's library lives: to make other symbols, such as the rows of a list.
    const SymbolSpace& symbols() const { return *symbols_; }
    /// Whether some child stands on that frame but not on the first.
    bool hasOwnLookOn(int frame) const;

private:
    friend class SymbolSpace;

    /// The instance of one placement of the definition, while it stands on the current frame.
    struct Slot {
        std::shared_ptr<DisplayObject> object;
        int loopFrame = 1;
    };

    void create(std::shared_ptr<const ClipDefinition> definition, const SymbolSpace& symbols);
    void go(int frame, bool playing);
    void showFrame(int frame);
    void updateChildren();
    void attachMasks();
    void runFrameActions();
    void advanceLoops();

    std::shared_ptr<const ClipDefinition> definition_;
    const SymbolSpace* symbols_ = nullptr;
    std::vector<Slot> slots_;
    std::map<int, std::function<void()>> frameActions_;
    int frame_ = 1;
    int actionDepth_ = 0;
    bool playing_ = false;
};

}  // namespace platform
