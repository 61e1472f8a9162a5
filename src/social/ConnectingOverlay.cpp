/*
 * Builds a full-stage cover with a centred panel, a caption, a cancel button and a spinner, and
 * lets its owner switch the caption and spinner. The constructor derives the layout from the panel
 * downwards, so the button has to be placed before the spinner. Later changes touch only
 * visibility, the animation or the button's face, which the hover listeners redraw.
 */
#include "social/ConnectingOverlay.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "social/LoadAnim.h"

namespace velmora {
namespace {

using platform::Paint;
using platform::Path;
using platform::Rect;
using platform::Rgb;
using platform::Stroke;

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb BACKDROP = 0x3B5998;
constexpr Rgb PANEL_OUTLINE = 0x68809E;
constexpr Rgb BUTTON_INK = 0x374F6E;
constexpr Rgb BUTTON_FILL = 0xFAFAFA;
constexpr Rgb HOVERED_OUTLINE = 0xEDEEF0;
constexpr Rgb HOVERED_FILL = 0xF2F3F5;

// Only the size and the top edge are used; the constructor works out the left edge from the stage
// width.
constexpr Rect PANEL{0, 12, 301, 316};
// In the button's own coordinates, as the sprite that holds it is what gets positioned.
constexpr Rect BUTTON{0, 0, 50, 18};
constexpr double BUTTON_RADIUS = 3;
constexpr double BUTTON_GAP = 8;
constexpr double SPINNER_BELOW_BUTTON = 38;

// The text is centred within the given width, so callers only need to align the left edge.
std::shared_ptr<platform::TextField> makeLabel(platform::TextPort& port, std::string_view text, Rgb color,
                                               double width) {
    const platform::TextFormat format{
        .font = {.size = 8, .weight = platform::Font::BOLD}, .color = {color}, .align = platform::TextAlign::CENTER};
    auto label = std::make_shared<platform::TextField>(port, format, platform::TextBox{.width = width, .height = 12});
    label->setText(text);
    return label;
}

}  // namespace

ConnectingOverlay::ConnectingOverlay(platform::TextPort& text, platform::Scheduler& scheduler, double stageWidth,
                                     std::string_view caption)
    : panel_{(stageWidth - PANEL.width) / 2, PANEL.y, PANEL.width, PANEL.height},
      caption_(makeLabel(text, caption, WHITE, PANEL.width)),
      cancelButton_(std::make_shared<Sprite>()),
      cancelFace_(std::make_shared<platform::Shape>()),
      spinner_(std::make_shared<LoadAnim>(scheduler)),
      onRollOver_([this] { drawCancelButton(HOVERED_OUTLINE, HOVERED_FILL); }),
      onRollOut_([this] { drawCancelButton(BUTTON_INK, BUTTON_FILL); }) {
    // Added first so that it lies behind everything else; children added later are drawn on top.
    const auto ground = std::make_shared<platform::Shape>();
    ground->draw(
        {.path = Path::rectangle({0, 0, platform::Stage::WIDTH, platform::Stage::HEIGHT}), .fill = Paint{{BACKDROP}}});
    ground->draw({.path = Path::rectangle(panel_), .fill = Paint{{WHITE}}, .stroke = Stroke{{{PANEL_OUTLINE}}}});
    addChild(ground);

    caption_->setX(panel_.x);
    addChild(caption_);

    // Must precede the spinner, whose position is read from the button. The panel ends at 12 + 316
    // = 328, so the button sits at 336 and the spinner at 374.
    addCancelButton(text);

    spinner_->setName("spinner");
    spinner_->setPosition(panel_.centre().x, cancelButton_->y() + SPINNER_BELOW_BUTTON);
    addChild(spinner_);
}

Rect ConnectingOverlay::webViewport() const {
    // Starts one unit inside the panel so that the left and top outline stay visible. The 300 by
    // 310 area reaches the right edge and leaves 5 units free below.
    return {panel_.x + 1, panel_.y + 1, 300, 310};
}

void ConnectingOverlay::showSpinner() {
    // Restores visibility only: it neither restarts an animation ended by stopSpinner() nor brings
    // back a caption hidden by showIdle().
    spinner_->setVisible(true);
}

void ConnectingOverlay::showIdle() {
    caption_->setVisible(false);
    spinner_->setVisible(false);
}

void ConnectingOverlay::stopSpinner() {
    // Ends the animation but leaves the spinner's visibility as it is.
    spinner_->stopAnim();
}

void ConnectingOverlay::addCancelButton(platform::TextPort& text) {
    drawCancelButton(BUTTON_INK, BUTTON_FILL);
    const auto label = makeLabel(text, "Annuler", BUTTON_INK, BUTTON.width);
    label->setY(2);

    cancelButton_->setName("cancelButton");
    // The face goes in before the label, or its fill would cover the text.
    cancelButton_->addChild(cancelFace_);
    cancelButton_->addChild(label);
    cancelButton_->setPosition(panel_.centre().x - BUTTON.width / 2, panel_.bottom() + BUTTON_GAP);
    cancelButton_->setHandCursor(true);
    cancelButton_->addEventListener(platform::PointerEvent::ROLL_OVER, onRollOver_);
    cancelButton_->addEventListener(platform::PointerEvent::ROLL_OUT, onRollOut_);
    addChild(cancelButton_);
}

void ConnectingOverlay::drawCancelButton(Rgb outline, Rgb fill) {
    // Drawing adds to what the shape already holds, so without clearing, each hover would pile
    // another face on the last. The label is a separate child and is not affected.
    cancelFace_->clear();
    cancelFace_->draw({.path = Path::rectangle(BUTTON, BUTTON_RADIUS, BUTTON_RADIUS),
                       .fill = Paint{{fill}},
                       .stroke = Stroke{.paint = {{outline}}, .width = 0.5}});
}

}  // namespace velmora
