/*
 * Picks a button's frame from two flags, a press outranking hovering, and falls back to UP and the
 * inherited pressed look when DOWN adds nothing.
 */
#include "platform/display/Button.h"

namespace platform {

Button::Button() {
    setHandCursor(true);
    setChildrenPointerEnabled(false);
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    if (!hasOwnLookOn(DOWN)) Clip::showPressed(pressed);
    showState();
}

void Button::showHovered(bool hovered) {
    hovered_ = hovered;
    showState();
}

void Button::showState() {
    const int wanted = pressed_ ? DOWN : hovered_ ? OVER : UP;
    gotoAndStop(hasOwnLookOn(wanted) ? wanted : UP);
}

}  // namespace platform
