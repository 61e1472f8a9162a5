#pragma once

#include "platform/display/Clip.h"

namespace velmora {

class UniversityProxy;

/// A school's pin on the map page.
class UniversityPoint final : public platform::Clip {
public:
    const UniversityProxy* university = nullptr;

    bool active() const { return currentFrame() == ACTIVE_FRAME; }
    void setActive(bool active) { gotoAndStop(active ? ACTIVE_FRAME : 1); }

private:
    static constexpr int ACTIVE_FRAME = 2;
};

}  // namespace velmora
