#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/events/Listener.h"
#include "presentation/screens/ScreenSetUp.h"
#include "util/Tweening.h"

namespace platform {
class Sprite;
class WindowPort;
}  // namespace platform

namespace velmora {

class SoundManager;

/// A switch of two icons, on whichever screen has it. The icon that does not hold is dimmed and, once the switch has
/// been pressed, glows to offer the way back.
class Toggle final : public ScreenSetUp {
public:
    /// A setting, and the names of its switch and icons.
    struct Setting {
        std::string_view name;
        std::string_view onIcon;
        std::string_view offIcon;
        std::function<bool()> isOn;
        std::function<void()> flip;
    };

    static Setting sound(SoundManager& sounds);
    static Setting fullScreen(platform::WindowPort& window);

    Toggle(Setting setting, Tweening tweening, platform::EventType press)
        : setting_(std::move(setting)), tweening_(tweening), press_(press) {}

    void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) override;
    /// The setting can change without a press: the Escape key leaves full screen.
    void update() override;

private:
    void flip();
    void drawIcon(platform::DisplayObject& icon, bool holds) const;

    Setting setting_;
    Tweening tweening_;
    platform::EventType press_;
    std::weak_ptr<platform::Sprite> drawing_;
    std::optional<bool> drawnOn_;
    bool pressed_ = false;
    platform::Listener onPress_{[this] { flip(); }};
};

}  // namespace velmora
