/*
 * Looks the clip up afresh on each use; get may give null, where the operators throw instead.
 */
#include "presentation/GuiHandle.h"

#include "presentation/Lookups.h"

namespace velmora {

Gui* GuiHandle::get() const {
    return viewOf<Gui>(entity_.get()).get();
}

Gui& GuiHandle::operator*() const {
    Gui* gui = get();
    if (!gui) throw platform::MissingPartError("the symbol of the screens is not of the class Gui");
    return *gui;
}

}  // namespace velmora
