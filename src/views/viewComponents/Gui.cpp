#include "views/viewComponents/Gui.h"

namespace velmora {

void Gui::onCreated() {
    stop();
    for (const std::string_view path : {"footer", "sound", "sound/fond"}) {
        if (const auto button = find(path)) button->setHandCursor(true);
    }
}

}  // namespace velmora
