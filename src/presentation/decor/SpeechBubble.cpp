#include "presentation/decor/SpeechBubble.h"

#include <utility>

#include "constants/Fonts.h"
#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/time/DisplayTweens.h"
#include "simulation/components/Message.h"

namespace velmora {

namespace {

constexpr double POP_IN_SCALE = 0.1;
constexpr double POP_IN_SECONDS = 0.3;

}  // namespace

void SpeechBubble::show(const platform::Clip& decor, const std::shared_ptr<const Message>& message) {
    const auto bubble = decor.find<platform::Sprite>("bulle");
    if (!bubble) return;
    const bool isNew = std::exchange(shown_, message) != message;
    bubble->setVisible(message != nullptr);
    if (!message) return;

    if (const auto field = bubble->find<platform::TextField>("text")) write(field, *message);
    if (!isNew) return;
    bubble->setScaleX(POP_IN_SCALE);
    bubble->setScaleY(POP_IN_SCALE);
    tweener_.to(*bubble, {{platform::tween::SCALE_X, 1}, {platform::tween::SCALE_Y, 1}},
                {.seconds = POP_IN_SECONDS, .ease = platform::easing::elasticOut});
    sounds_.playSound(Sounds::SOUND_BULLE);
}

void SpeechBubble::write(const std::shared_ptr<platform::TextField>& field, const Message& message) {
    if (field != field_.lock()) {
        field_ = field;
        drawnFontSize_ = field->format().font.size;
    }
    const std::size_t length = platform::utf16Length(message.text);
    field->setText(message.text);
    field->setFontSize(length > Fonts::BULL_LENGHT_RESIZE_16   ? 16
                       : length > Fonts::BULL_LENGHT_RESIZE_18 ? 18
                                                               : drawnFontSize_);
}

}  // namespace velmora
