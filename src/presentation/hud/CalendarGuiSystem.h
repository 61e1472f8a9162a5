#pragma once

#include "presentation/GuiHandle.h"
#include "ruxa/IntervalEntitySystem.h"

namespace velmora {

/// Shows the game date in the top bar: a page for the month and a gauge for the day.
class CalendarGuiSystem final : public ruxa::IntervalEntitySystem {
public:
    explicit CalendarGuiSystem(const ruxa::Entity& guiEntity);

private:
    void added(ruxa::Entity& calendar) override;
    void processEntities(std::span<ruxa::Entity* const> calendars) override;
    void displayDate();

    GuiHandle gui_;
    /// A new screen may bring a new calendar, which must not wait for the next interval.
    platform::Listener onScreenBuilt_{[this] { displayDate(); }};
};

}  // namespace velmora
