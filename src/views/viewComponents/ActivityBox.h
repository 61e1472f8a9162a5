#pragma once

#include "util/Tweening.h"
#include "views/viewComponents/IActivityBox.h"

namespace velmora {

/// The box of an activity or a category. It can glow, though not while it is grey: the glow then waits for a colour.
class ActivityBox final : public IActivityBox {
public:
    static constexpr platform::Rgb UNAVAILABLE_COLOR = 0x8F8C8D;
    static constexpr platform::Rgb OBLIGATION_COLOR = 0xF4C73E;

    explicit ActivityBox(Tweening tweening) : tweening_(tweening) {}

    /// True when the glow has started, false when it waits.
    bool setHighlight();
    void stopHighlight();
    bool isGlowing() const { return highlight_ == Highlight::GLOWING; }
    bool highlightMissed() const { return highlight_ == Highlight::WAITING; }

private:
    enum class Highlight { OFF, WAITING, GLOWING };

    void onColorChanged() override;

    Tweening tweening_;
    Highlight highlight_ = Highlight::OFF;
};

}  // namespace velmora
