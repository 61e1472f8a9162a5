/*
 * Makes one listener per number and attaches it to the matching button at each display. A press
 * only changes `chosen_`; the frames follow at the next display.
 */
#include "presentation/levels/ChoiceButtons.h"

#include <algorithm>
#include <utility>

#include "platform/display/Sprite.h"
#include "views/Fill.h"

namespace velmora {

ChoiceButtons::ChoiceButtons(std::string prefix, std::uint32_t first, std::uint32_t last, platform::EventType press)
    : prefix_(std::move(prefix)), press_(press) {
    // The listeners hold `this`, which is why the class cannot be copied. `first` must not exceed
    // `last`, since `display` reads both ends of the map.
    for (std::uint32_t value = first; value <= last; ++value) {
        onPressByValue_.emplace(value, platform::Listener([this, value] { chosen_ = value; }));
    }
}

void ChoiceButtons::display(const platform::Sprite& window, std::uint32_t preset, const Caption& caption) {
    // Applies only while nothing is chosen, so a press outlasts later displays. For buttons 6 to
    // 17, a preset of 3 gives 6 and one of 20 gives 17.
    if (!chosen_) chosen_ = std::clamp(preset, onPressByValue_.begin()->first, onPressByValue_.rbegin()->first);
    for (const auto& [value, onPress] : onPressByValue_) {
        const std::string name = prefix_ + std::to_string(value);
        const auto button = window.find<platform::Sprite>(name);
        if (!button) continue;
        fill::frame(window, name, value == chosen_ ? 2 : 1);
        caption(*button, static_cast<int>(value));
        button->addEventListener(press_, onPress);
        button->setHandCursor(true);
        // The faces of its two frames must count as one target for a click.
        button->setChildrenPointerEnabled(false);
    }
}

}  // namespace velmora
