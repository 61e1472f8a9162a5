#pragma once

#include <memory>

#include "platform/graphics/Geometry.h"

namespace platform {
class Clip;
class Sprite;
class TextField;
class Tweener;
}  // namespace platform

namespace velmora {

struct Message;
class SoundManager;

/// Shows what the student says in the `bulle` of the scene on screen, fitted to the text so that it hides little of
/// the scene. Each new message pops in with a sound, and its spring never carries it past the stage's edges; one that
/// outlasts its scene simply carries on in the next.
class SpeechBubble final {
public:
    SpeechBubble(platform::Tweener& tweener, SoundManager& sounds) : tweener_(tweener), sounds_(sounds) {}

    /// Null hides the bubble.
    void show(const platform::Clip& decor, const std::shared_ptr<const Message>& message);

private:
    struct PopIn;

    /// The bubble of one scene, as drawn: the largest it may grow.
    struct Drawing {
        std::weak_ptr<platform::TextField> field;
        double fontSize = 0;  ///< Before any long text.
        platform::Rect body;
        platform::Rect textBox;
    };

    /// What the bubble was last fitted to. Laying a text out again on every frame would measure each of its words.
    struct Written {
        std::weak_ptr<const Message> message;
        double fieldWidth = 0;
    };

    bool isWritten(const platform::TextField& field, const std::shared_ptr<const Message>& message) const;
    void write(platform::Sprite& bubble, const std::shared_ptr<platform::TextField>& field, const Message& message);
    void fit(platform::Sprite& bubble, platform::TextField& field) const;
    void popIn(const std::shared_ptr<platform::Sprite>& bubble);

    platform::Tweener& tweener_;
    SoundManager& sounds_;
    std::shared_ptr<const Message> shown_;
    Drawing drawing_;
    Written written_;
    std::shared_ptr<PopIn> popIn_;
};

}  // namespace velmora
