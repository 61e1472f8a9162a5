/*
 * Switches a wish line between its looks and recolours its texts as the playhead moves: black at
 * frame 1, white on the dark card.
 */
#include "views/viewComponents/admission/WishLine.h"

#include "platform/display/TextField.h"
#include "views/viewComponents/admission/FormationTexts.h"

namespace velmora {

namespace {

constexpr int DARK_CARD_FRAME = 11;
constexpr platform::Rgb BLACK = 0x000000;
constexpr platform::Rgb WHITE = 0xFFFFFF;

}  // namespace

void WishLine::onCreated() {
    setFrameAction(1, [this] { colorTexts(BLACK); });
    setFrameAction(DARK_CARD_FRAME, [this] { colorTexts(WHITE); });
}

void WishLine::showLook(std::string_view look) {
    if (look == LAB_WISH_NEW) {
        gotoAndPlay(look);
    } else {
        gotoAndStop(look);
    }
    // A blink cut short on the dark card leaves white texts, so a change of look starts from
    // black.
    colorTexts(BLACK);
}

void WishLine::colorTexts(platform::Rgb color) {
    for (const auto field : LINE_FIELDS) child<platform::TextField>(field).setTextColor(color);
}

}  // namespace velmora
