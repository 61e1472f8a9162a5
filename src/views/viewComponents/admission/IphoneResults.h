#pragma once

#include <array>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/events/PointerEvent.h"
#include "simulation/components/FormationChoice.h"
#include "views/viewComponents/ScrollTrack.h"

namespace velmora {

/// A row of the touch results list.
class IphoneResult final : public platform::Clip {
public:
    static constexpr int NO_POSITION = -1;

    /// The position in the list that the row shows.
    int indice() const { return indice_; }
    void set(const FormationChoice& result, int position);
    void clear();
    void setHighlighted(bool highlighted) { gotoAndStop(highlighted ? 2 : 1); }

private:
    int indice_ = NO_POSITION;
};

/// The results of a search, for fingers: five rows through which the list steps as it is dragged. The row under the
/// end of a press is selected, and Event::CHANGE is sent when that is another one.
class IphoneResults final : public platform::Clip {
public:
    static constexpr int MAX_VISIBLE_ITEMS = 5;

    explicit IphoneResults(platform::Stage& stage);

    /// Shows the top of a new list, with nothing selected.
    void newResults(std::vector<FormationChoice> results);
    /// The selected position in the list, or IphoneResult::NO_POSITION.
    int selectedI() const { return selectedI_; }

private:
    void onCreated() override;
    void clear();
    void beginPress(const platform::PointerEvent& event);
    void followPress(const platform::PointerEvent& event);
    void endPress(const platform::PointerEvent& event);
    void scrollTo(double fraction);
    void showFrom(int first);
    void highlightSelection();
    int count() const { return static_cast<int>(results_.size()); }

    std::vector<FormationChoice> results_;
    std::array<IphoneResult*, MAX_VISIBLE_ITEMS> rows_{};
    ScrollTrack track_;
    int first_ = IphoneResult::NO_POSITION;
    int selectedI_ = IphoneResult::NO_POSITION;
    bool pressed_ = false;
    double lastY_ = 0;
    platform::Listener onDown_{[this](platform::Event& event) { beginPress(event.as<platform::PointerEvent>()); }};
    platform::Listener onMove_{[this](platform::Event& event) { followPress(event.as<platform::PointerEvent>()); }};
    platform::Listener onEnd_{[this](platform::Event& event) { endPress(event.as<platform::PointerEvent>()); }};
};

}  // namespace velmora
