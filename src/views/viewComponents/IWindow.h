#pragma once

#include "views/viewComponents/ViewComponentBase.h"

namespace velmora {

/// A view with a close button. Every window and pop-up derives from it.
class IWindow : public ViewComponentBase {
public:
    platform::DisplayObject& close() const { return child("closeButton"); }
};

}  // namespace velmora
