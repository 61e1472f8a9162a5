#pragma once

#include <memory>

namespace platform {
class Clip;
class TextField;
class Tweener;
}  // namespace platform

namespace velmora {

struct Message;
class SoundManager;

/// Shows what the student says in the `bulle` of the scene on screen. Each new message pops in with a sound; one that
/// outlasts its scene simply carries on in the next.
class SpeechBubble final {
public:
    SpeechBubble(platform::Tweener& tweener, SoundManager& sounds) : tweener_(tweener), sounds_(sounds) {}

    /// Null hides the bubble.
    void show(const platform::Clip& decor, const std::shared_ptr<const Message>& message);

private:
    void write(const std::shared_ptr<platform::TextField>& field, const Message& message);

    platform::Tweener& tweener_;
    SoundManager& sounds_;
    std::shared_ptr<const Message> shown_;
    std::weak_ptr<platform::TextField> field_;
    double drawnFontSize_ = 0;  ///< That of `field_` before any long text.
};

}  // namespace velmora
