#include "presentation/GuiHandle.h"

#include "presentation/Lookups.h"

namespace velmora {

Gui* GuiHandle::get() const {
    return viewOf<Gui>(entity_.get()).get();
}

}  // namespace velmora
