/*
 * Keeps a box's label colour, lock and glow in step with its background colour. A highlight
 * requested while the box is grey is remembered as waiting, and the next change of colour starts
 * it; a glowing box that turns grey goes back to waiting.
 */
#include "views/viewComponents/ActivityBox.h"

#include "platform/display/TextField.h"
#include "util/Tweening.h"
#include "views/Fill.h"

namespace velmora {

namespace {

/// White has too little contrast on the yellow and the grey.
platform::Rgb labelColorOn(platform::Rgb background) {
    switch (background) {
        case ActivityBox::OBLIGATION_COLOR: return 0x14284B;
        case ActivityBox::UNAVAILABLE_COLOR: return 0x0B1730;
        default: return 0xFFFFFF;
    }
}

}  // namespace

bool ActivityBox::setHighlight() {
    stopHighlight();
    // A box that has no colour yet is not grey, so it glows at once.
    highlight_ = currentColor() == UNAVAILABLE_COLOR ? Highlight::WAITING : Highlight::GLOWING;
    if (isGlowing()) tweening_.tweenTo(*this);
    return isGlowing();
}

void ActivityBox::stopHighlight() {
    tweening_.extinguish(*this);
    highlight_ = Highlight::OFF;
}

void ActivityBox::onColorChanged() {
    const bool grey = currentColor() == UNAVAILABLE_COLOR;
    // The colour is present here, because setColor() stores it before calling this.
    child<platform::TextField>("label").setTextColor(labelColorOn(*currentColor()));
    fill::visible(*this, "lock", grey);
    if (highlightMissed() || (grey && isGlowing())) setHighlight();
}

}  // namespace velmora
