#pragma once

#include <memory>
#include <string>

#include "platform/events/Listener.h"
#include "ruxa/EntitySystem.h"
#include "util/Tweening.h"

namespace platform {
class Clip;
class DisplayObject;
class TextPort;
}  // namespace platform

namespace velmora {

class ActionQueue;
class SoundManager;

/// Shows the tutorial's steps one at a time, oldest first, above everything else. While one waits, TUTORIAL_VIEW
/// pauses the school year.
class TutorialSystem final : public ruxa::EntitySystem {
public:
    TutorialSystem(ActionQueue& actions, SoundManager& sounds, Tweening tweening, platform::TextPort& text,
                   platform::EventType press);

    void process() override;
    /// Offers the tutorial again, for the next level.
    void init() { tutorialEnable_ = true; }

private:
    std::string labelOf(const ruxa::Entity& step) const;
    ruxa::Entity* waitingStep(const platform::Clip& overlay);
    void show(ruxa::Entity& step, platform::Clip& overlay);
    void next(platform::Event& press);
    void choose(bool enable, platform::Event& press);
    void showSceneTitle(bool shown);

    ActionQueue& actions_;
    SoundManager& sounds_;
    Tweening tweening_;
    platform::TextPort& text_;
    platform::EventType press_;
    bool tutorialEnable_ = true;
    ruxa::EntityHandle onShow_;
    std::weak_ptr<platform::DisplayObject> hiddenTitle_;
    platform::Listener onNext_{[this](platform::Event& press) { next(press); }};
    platform::Listener onEnable_{[this](platform::Event& press) { choose(true, press); }};
    platform::Listener onDisable_{[this](platform::Event& press) { choose(false, press); }};
};

}  // namespace velmora
