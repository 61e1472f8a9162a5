#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerRouter.h"
#include "platform/media/Loader.h"
#include "platform/media/SoundMixer.h"
#include "platform/ports/Ports.h"
#include "platform/symbols/SymbolSpace.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Tweener.h"

namespace platform {

class Canvas;
class Renderer;

/// The platform of one application. A back end drives it; the application is built on it and hands its services out.
class Runtime {
public:
    Runtime(Ports ports, std::uint32_t seed);
    ~Runtime();

    const Ports& ports() const { return ports_; }
    Stage& stage() { return *stage_; }
    SymbolSpace& symbols() { return symbols_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweener() { return tweener_; }
    Loader& loader() { return loader_; }
    SoundMixer& mixer() { return mixer_; }
    Random& random() { return random_; }
    PointerRouter& pointer() { return pointer_; }

    /// One frame, `nowMs` after the start: loads report, then timers, sounds, tweens, timelines and the stage run.
    void tick(double nowMs);
    /// Dispatches Event::ACTIVATE or Event::DEACTIVATE on the stage, when that is a change.
    void setActive(bool active);

    /// Brings the canvas up to date and answers the parts painted: none when nothing has changed.
    /// It must still hold what the last call left there; otherwise call repaintAll first. A new size repaints all.
    std::vector<PixelRect> paint(Canvas& canvas);
    void repaintAll();

private:
    Ports ports_;
    Random random_;
    Scheduler scheduler_;
    Tweener tweener_;
    Loader loader_;
    SoundMixer mixer_;
    SymbolSpace symbols_;
    std::shared_ptr<Stage> stage_;
    PointerRouter pointer_;
    std::unique_ptr<Renderer> renderer_;
    bool active_ = true;
};

}  // namespace platform
