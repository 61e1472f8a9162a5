#pragma once

#include <string_view>

#include "platform/events/Listener.h"
#include "views/viewComponents/ViewComponentBase.h"

namespace velmora {

/// The root screen clip: one labelled frame per game state. Its children come and go with the frames, so reach them
/// with `find` and windows with `getViewComponent`, anew on every frame.
class Gui final : public ViewComponentBase {
public:
    bool shows(std::string_view state) const { return currentLabel() == state; }

private:
    void onCreated() override;
    /// The main menu's footer and sound toggle are buttons, made afresh with the frames that hold them.
    void markButtons();

    platform::Listener onFrameBuilt_{[this] { markButtons(); }};
};

}  // namespace velmora
