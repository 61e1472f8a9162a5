/*
 * Fits the scene's speech bubble to a message and springs it open. `show` keeps two records apart:
 * `shown_` decides whether the message is new and pops in, `written_` whether its text must be
 * laid out again. `write` stores the sizes as drawn in `drawing_` before `fit` changes them,
 * because later fits start from those sizes and not from the last result. `popIn` measures the
 * bubble once it is fitted, so it has to come after the writing.
 */
#include "presentation/decor/SpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "constants/Fonts.h"
#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/time/Tweener.h"
#include "simulation/components/Message.h"

namespace velmora {

namespace {

constexpr double POP_IN_SCALE = 0.1;
constexpr double POP_IN_SECONDS = 0.3;
/// Below this a bubble has no room for its round corners and its tail.
constexpr double SMALLEST_WIDTH = 120;
constexpr double SMALLEST_HEIGHT = 56;
/// The two bodies of the drawing: its outline and its face.
constexpr std::string_view BODIES[] = {"edge", "fond"};

// Maps the ease's 0 to 1 onto scales from 0.1 to 1. An ease value of 0.5 gives 0.55, and an
// overshoot to 1.2 gives 1.18.
double springAt(double share) {
    return POP_IN_SCALE + (1 - POP_IN_SCALE) * platform::easing::elasticOut(share);
}

/// The spring's highest swing.
double springCrest() {
    // Sampled at 1001 points on the first call and kept from then on. The search starts at 1, so
    // the crest is never below full size.
    static const double crest = [] {
        double highest = 1;
        for (int step = 0; step <= 1000; ++step) highest = std::max(highest, springAt(step / 1000.0));
        return highest;
    }();
    return crest;
}

/// The largest scale at which the bubble, scaled about its tail's tip, stays on the stage.
double largestScaleOnStage(const platform::Sprite& bubble) {
    const platform::Rect drawn = bubble.localBounds();
    const platform::Matrix toStage = bubble.parent() ? bubble.parent()->matrixToStage() : platform::Matrix{};
    // Scales the unscaled drawing about the bubble's own position, so the answer does not depend
    // on the scale the bubble has at the moment.
    const auto fits = [&](double scale) {
        const platform::Rect onStage = toStage.map(platform::Rect{
            bubble.x() + drawn.x * scale, bubble.y() + drawn.y * scale, drawn.width * scale, drawn.height * scale});
        return onStage.x >= 0 && onStage.y >= 0 && onStage.right() <= platform::Stage::WIDTH &&
               onStage.bottom() <= platform::Stage::HEIGHT;
    };
    // Full size is the floor and is not tested: the result is never below 1.
    double low = 1;
    double high = springCrest();
    if (fits(high)) return high;
    // Bisection: `high` is always a scale that does not fit. Between 1 and 1.3 the first try is
    // 1.15, which becomes `low` if it fits and `high` if not.
    for (int step = 0; step < 30; ++step) (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    return low;
}

}  // namespace

/// A pop-in under way: the spring of the elastic ease, with the swings past full size cut down to `most`.
struct SpeechBubble::PopIn {
    // Weak, so that a spring still running does not keep the bubble of a past scene alive.
    std::weak_ptr<platform::Sprite> bubble;
    double most = 1;
    double share = 0;

    static const platform::Tweenable<PopIn> SHARE;
};

const platform::Tweenable<SpeechBubble::PopIn> SpeechBubble::PopIn::SHARE = {
    "share", [](const PopIn& popIn) { return popIn.share; },
    [](PopIn& popIn, double share) {
        popIn.share = share;
        const auto bubble = popIn.bubble.lock();
        if (!bubble) return;
        double scale = share >= 1 ? 1 : springAt(share);
        // Squeezes the range from 1 to the crest into 1 to `most`. With a crest of 1.3 and a
        // `most` of 1.1, a swing to 1.15 becomes 1.05. Scales below 1 are left as they are.
        if (scale > 1) scale = 1 + (scale - 1) * (popIn.most - 1) / (springCrest() - 1);
        bubble->setScaleX(scale);
        bubble->setScaleY(scale);
    }};

void SpeechBubble::show(const platform::Clip& decor, const std::shared_ptr<const Message>& message) {
    const auto bubble = decor.find<platform::Sprite>("bulle");
    if (!bubble) return;
    // Compares pointers, so a new message with the same words pops in again. It runs before the
    // null test so that hiding is recorded too, and after the bubble test so that a message first
    // met in a scene without a bubble still pops in later.
    const bool isNew = std::exchange(shown_, message) != message;
    bubble->setVisible(message != nullptr);
    if (!message) return;

    if (const auto field = bubble->find<platform::TextField>("text"); field && !isWritten(*field, message)) {
        write(*bubble, field, *message);
        // The width is read after `write`, which may have narrowed the field. The width from
        // before would make `isWritten` fail on the next call.
        written_ = {message, field->width()};
    }
    if (!isNew) return;
    popIn(bubble);
    sounds_.playSound(Sounds::SOUND_BULLE);
}

// Another field means another drawing to fit, and a changed text or width means the field was
// altered since the last fit. An expired message locks to null and so never matches the one being
// shown.
bool SpeechBubble::isWritten(const platform::TextField& field, const std::shared_ptr<const Message>& message) const {
    return &field == drawing_.field.lock().get() && written_.message.lock() == message &&
           field.text() == message->text && field.width() == written_.fieldWidth;
}

void SpeechBubble::write(platform::Sprite& bubble, const std::shared_ptr<platform::TextField>& field,
                         const Message& message) {
    // Measured once per field, before the text, font size and box change. Measuring again after a
    // fit would take the shrunken bubble for the largest one allowed.
    if (field != drawing_.field.lock()) {
        const auto body = bubble.find(BODIES[0]);
        drawing_ = {.field = field,
                    .fontSize = field->format().font.size,
                    .body = body ? body->boundsInParent() : platform::Rect{},
                    .textBox = {field->x(), field->y(), field->width(), field->height()}};
    }
    const std::size_t length = platform::utf16Length(message.text);
    field->setText(message.text);
    // The last case goes back to the drawn size, since the field may still have 16 or 18 from the
    // message before.
    field->setFontSize(length > Fonts::BULL_LENGHT_RESIZE_16   ? 16
                       : length > Fonts::BULL_LENGHT_RESIZE_18 ? 18
                                                               : drawing_.fontSize);
    fit(bubble, *field);
}

// The text is laid out in the box as drawn, then the bubble shrinks around its lines. It keeps the corner from which
// the tail leaves, the one nearest the speaker, so the tail stays as drawn.
void SpeechBubble::fit(platform::Sprite& bubble, platform::TextField& field) const {
    const platform::Rect& body = drawing_.body;
    const platform::Rect& box = drawing_.textBox;
    if (body.isEmpty()) return;
    // Undoes the previous fit first, or the new text would wrap in the narrower box of the old
    // one.
    field.setPosition(box.x, box.y);
    field.setWidth(box.width);
    field.setHeight(box.height);
    double lineWidth = 0;
    for (const auto& line : field.layout().lines) lineWidth = std::max(lineWidth, line.width);

    const double marginX = box.x - body.x;
    const double marginY = box.y - body.y;
    // The left margin is used on both sides. With the body at -200, 180 wide, and the text box at
    // -190, a line of 100.4 gives 101 + 20 = 121. The drawn body must be at least 120 by 56, as
    // std::clamp needs its limits in order.
    const double width = std::clamp(std::ceil(lineWidth) + 2 * marginX, SMALLEST_WIDTH, body.width);
    const double height =
        std::clamp(std::ceil(field.layout().bounds.height) + 2 * marginY, SMALLEST_HEIGHT, body.height);
    // The tail is on the side whose edge is nearer to the bubble's origin. A body from -200 to -20
    // keeps its right edge, so a width of 121 puts its left edge at -141.
    const bool tailOnTheRight = std::abs(body.right()) < std::abs(body.x);
    const platform::Rect fitted{tailOnTheRight ? body.right() - width : body.x, body.bottom() - height, width, height};

    for (const std::string_view name : BODIES) {
        if (const auto part = bubble.find(name)) {
            part->setPosition(fitted.x, fitted.y);
            part->setWidth(fitted.width);
            part->setHeight(fitted.height);
        }
    }
    field.setPosition(fitted.x + marginX, fitted.y + marginY);
    field.setWidth(fitted.width - 2 * marginX);
    field.setHeight(fitted.height - 2 * marginY);
}

void SpeechBubble::popIn(const std::shared_ptr<platform::Sprite>& bubble) {
    popIn_ = std::make_shared<PopIn>(PopIn{.bubble = bubble, .most = largestScaleOnStage(*bubble)});
    // Goes through the setter to shrink the bubble at once, so that it is not seen at full size
    // before the tween's first step.
    PopIn::SHARE.set(*popIn_, 0);
    // Linear, because the setter already applies the elastic ease to `share`.
    tweener_.to(popIn_, {{PopIn::SHARE, 1}}, {.seconds = POP_IN_SECONDS, .ease = platform::easing::linear});
}

}  // namespace velmora
