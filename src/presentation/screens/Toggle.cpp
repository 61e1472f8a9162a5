/*
 * Keeps the two icons of a switch in line with a setting that is polled. setUp() forgets what was
 * drawn before, update() redraws only when the value differs from the last one drawn, and flip()
 * changes the setting and updates at once.
 */
#include "presentation/screens/Toggle.h"

#include <utility>

#include "content/SoundManager.h"
#include "platform/ports/WindowPort.h"
#include "views/viewComponents/Gui.h"

namespace velmora {

namespace {

constexpr double DIMMED = 0.3;

}  // namespace

Toggle::Setting Toggle::sound(SoundManager& sounds) {
    // Only a volume of exactly 1 counts as on; 0.5 shows the switch as off.
    return {"sound", "soundOn", "soundOff", [&sounds] { return sounds.getVolume() == 1; },
            [&sounds] { sounds.setMute(!sounds.getMute()); }};
}

Toggle::Setting Toggle::fullScreen(platform::WindowPort& window) {
    return {"fullscreen", "fullscreenOn", "fullscreenOff", [&window] { return window.isFullScreen(); },
            [&window] { window.setFullScreen(!window.isFullScreen()); }};
}

void Toggle::setUp(Gui& gui, const Game& /*game*/, ScreenWiring& /*wiring*/) {
    const auto drawing = gui.find<platform::Sprite>(setting_.name);
    drawing_ = drawing;
    drawnOn_.reset();
    pressed_ = false;
    if (!drawing) return;
    drawing->addEventListener(press_, onPress_);
    drawing->setPointerEnabled(true);
    drawing->setHandCursor(true);
}

void Toggle::update() {
    const auto drawing = drawing_.lock();
    if (!drawing) return;
    const bool on = setting_.isOn();
    // After setUp() the optional is empty and equals neither true nor false, so the first update
    // always draws.
    if (std::exchange(drawnOn_, on) == on) return;
    drawIcon(drawing->child(setting_.onIcon), on);
    drawIcon(drawing->child(setting_.offIcon), !on);
}

void Toggle::flip() {
    setting_.flip();
    pressed_ = true;
    update();
}

void Toggle::drawIcon(platform::DisplayObject& icon, bool holds) const {
    icon.setAlpha(holds ? 1 : DIMMED);
    // An icon that holds now may still glow from the time when it did not.
    tweening_.extinguish(icon);
    if (pressed_ && !holds) tweening_.tweenTo(icon);
}

}  // namespace velmora
