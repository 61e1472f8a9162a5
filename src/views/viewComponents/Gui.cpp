/*
 * Stops the root clip when created, and sets the hand cursor then and at each frame construction,
 * skipping buttons absent from the current frame.
 */
#include "views/viewComponents/Gui.h"

namespace velmora {

void Gui::onCreated() {
    stop();
    addEventListener(platform::Event::FRAME_CONSTRUCTED, onFrameBuilt_);
    markButtons();
}

void Gui::markButtons() {
    for (const std::string_view path : {"footer", "sound", "sound/fond"}) {
        if (const auto button = find(path)) button->setHandCursor(true);
    }
}

}  // namespace velmora
