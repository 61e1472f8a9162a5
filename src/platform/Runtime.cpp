/*
 * Runs one application's frames: tick moves time forward under the stage's guard, and paint then
 * draws what changed.
 */
#include "platform/Runtime.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace platform {

Runtime::Runtime(Ports ports, std::uint32_t seed)
    : ports_(ports),
      random_(seed),
      loader_(ports.files),
      mixer_(ports.audio),
      symbols_(ports.text),
      stage_(std::make_shared<Stage>()),
      pointer_(*stage_, ports.window),
      renderer_(std::make_unique<Renderer>(ports.images)) {}

// Defined here because destroying the unique_ptr needs the complete Renderer, which the header
// only declares.
Runtime::~Runtime() = default;

void Runtime::tick(double nowMs) {
    // A clock that steps back counts as no time: from 1000 to 990 gives 0, not -10.
    const double elapsedMs = std::max(nowMs - scheduler_.now(), 0.0);
    stage_->guard([&] {
        loader_.deliver();
        scheduler_.advanceTo(scheduler_.now() + elapsedMs);
        mixer_.update();
        tweener_.advance(elapsedMs);
        stage_->runFrame(elapsedMs);
    });
}

void Runtime::setActive(bool active) {
    // exchange yields the old state, so a repeated call ends here without an event.
    if (std::exchange(active_, active) == active) return;
    if (!active) pointer_.leave();
    stage_->guard([&] { stage_->dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE)); });
}

std::vector<PixelRect> Runtime::paint(Canvas& canvas) {
    std::vector<PixelRect> painted;
    if (stage_->takeChanged() || !renderer_->hasPainted(canvas)) {
        pointer_.refreshHover();
        painted = renderer_->paint(*stage_, canvas);
    }
    // Runs even when nothing was painted.
    renderer_->prepare(stage_->upcoming());
    return painted;
}

void Runtime::repaintAll() {
    renderer_->forgetCanvas();
}

}  // namespace platform
