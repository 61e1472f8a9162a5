#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "simulation/components/Wish.h"
#include "views/ui/DisplayObjectController.h"
#include "views/ui/PageInput.h"

namespace platform {
class ScrollBar;
class ScrollEvent;
class TextPort;
}  // namespace platform

namespace velmora {

class IphoneResults;

/// Drives the results page: collects the results of a search, lists them once it has them all, and reports the one
/// that the player picks with BodyEvent::SELECT. Without touch, five drawn lines are paged by a scroll bar.
class ResultsController final : public ViewWithButtonController {
public:
    static constexpr int MAX_LINES = Wish::MAX_WISHES;

    ResultsController(const platform::TextPort& text, PageInput input) : text_(text), input_(input) {}

    /// Says how many results the running search has. The list shows as soon as that many are held.
    void setNumResults(std::size_t count);
    void addItem(const ruxa::Entity& entity, const Result& result);
    void removeItem(const ruxa::EntityHandle& entity);
    /// While set, the drawn lines cannot be selected.
    void closeWish(bool closed) { closeWish_ = closed; }
    /// Forgets the results and stops listening. The touch list keeps its rows.
    void reset();

private:
    static constexpr int NONE = -1;

    struct Entry {
        ruxa::EntityHandle entity;
        FormationChoice choice;
    };

    void onBound() override;
    void showWhenComplete();
    void orderArrays();
    void initIphone();
    void select(int index);
    void reportSelection() const;

    void pageFrom(int first);
    void scroll(const platform::ScrollEvent& event);
    void redraw() const;

    platform::Clip& line(int slot) const;
    IphoneResults& touchList() const;
    int count() const { return static_cast<int>(entries_.size()); }

    const platform::TextPort& text_;
    PageInput input_;
    std::vector<Entry> entries_;
    std::optional<std::size_t> numResults_;
    bool shown_ = false;  ///< The page lists exactly `entries_`, so that a position in one is a position in the other.
    int selected_ = NONE;
    int firstPaged_ = 0;
    bool closeWish_ = false;
    std::shared_ptr<platform::ScrollBar> scrollBar_;
};

}  // namespace velmora
