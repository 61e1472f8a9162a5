#pragma once

#include "ruxa/Entity.h"
#include "views/viewComponents/Gui.h"

namespace velmora {

/// Reaches the root screen clip through the GUI entity. The clip exists from the first frame on.
class GuiHandle final {
public:
    explicit GuiHandle(const ruxa::Entity& guiEntity) : entity_(guiEntity.handle()) {}

    /// Null before the first frame.
    Gui* get() const;
    /// These throw when the library has not given the clip its class.
    Gui& operator*() const;
    Gui* operator->() const { return &**this; }

private:
    ruxa::EntityHandle entity_;
};

}  // namespace velmora
