/*
 * Gathers results until their number matches the announced count, then shows them either in the
 * touch list or on drawn lines with a scroll bar. A press changes the selection through select,
 * and the page's own button reports the selected entity. The selection is an index into entries_,
 * so it is cleared whenever positions may have moved. Drawing goes through redraw, which derives
 * the lines from the entries, the first paged index and the selection.
 */
#include "views/ui/ResultsController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "constants/AssetsChildName.h"
#include "platform/controls/ScrollBar.h"
#include "platform/core/Numbers.h"
#include "platform/ports/TextPort.h"
#include "views/Fill.h"
#include "views/ui/ComponentFactory.h"
#include "views/viewComponents/admission/FormationTexts.h"
#include "views/viewComponents/admission/IphoneResults.h"

namespace velmora {

using platform::Listener;
using platform::ScrollEvent;

namespace {

// The page and each drawn line have a child of this name: the one on a line selects, the one on
// the page reports.
constexpr std::string_view BTN_SELECT = AssetsChildName::BUTTON_SELECT;
/// Of the page's button, while there is nothing for it to report.
constexpr double IDLE_BUTTON_ALPHA = 0.45;

}  // namespace

void ResultsController::onBound() {
    for (int slot = 0; slot < MAX_LINES; ++slot) {
        // The slot is fixed, but firstPaged_ is read at the press: with 5 as the first index, slot
        // 2 selects entry 7.
        listen(line(slot).child(BTN_SELECT), input_.press, Listener([this, slot] { select(firstPaged_ + slot); }));
    }
    listen(container()->child(BTN_SELECT), input_.press, Listener([this] { reportSelection(); }));
    listen(touchList(), platform::Event::CHANGE, Listener([this] { select(touchList().selectedI()); }));
    touchList().setVisible(input_.touch);

    scrollBar_ = ComponentFactory::getScrollBar(container()->child<platform::Sprite>("m_scrollBar"));
    scrollBar_->setVisible(false);
    listen(*scrollBar_, ScrollEvent::SCROLL,
           Listener([this](platform::Event& event) { scroll(event.as<ScrollEvent>()); }));
    select(NONE);
}

void ResultsController::reset() {
    entries_.clear();
    numResults_.reset();
    // Cleared before select, whose redraw then hides the lines.
    shown_ = closeWish_ = false;
    select(NONE);
    unlistenAll();
    if (scrollBar_) std::exchange(scrollBar_, nullptr)->removeFromParent();
}

void ResultsController::setNumResults(std::size_t count) {
    // A count of 0 with no entries is complete too and shows an empty list. Before any count is
    // set, nothing matches, not even an empty list.
    numResults_ = count;
    showWhenComplete();
}

void ResultsController::addItem(const ruxa::Entity& entity, const Result& result) {
    entries_.push_back({entity.handle(), result});
    // Lets showWhenComplete build the list again, now with this entry.
    shown_ = false;
    showWhenComplete();
}

void ResultsController::removeItem(const ruxa::EntityHandle& entity) {
    // An unknown entity leaves both the list and the selection as they are.
    if (std::erase_if(entries_, [&](const Entry& entry) { return entry.entity == entity; }) == 0) return;
    // The rows of the touch list are stale until the count is right again.
    if (input_.touch) shown_ = false;
    // Later entries have moved up, so the old index could name another result.
    select(NONE);
    if (shown_) pageFrom(firstPaged_);
}

void ResultsController::showWhenComplete() {
    if (shown_ || numResults_ != entries_.size() || !container()) return;
    // Set before the list is built, because redraw and select treat the page as empty without it.
    shown_ = true;
    if (input_.touch) {
        orderArrays();
        initIphone();
    } else {
        pageFrom(0);
    }
    select(NONE);
}

// Sorts by formation type, then by sector within the same type. It reorders entries_ itself, so
// row i of the touch list stays entry i here. The drawn lines keep the order of arrival.
void ResultsController::orderArrays() {
    std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        const int byType = text_.collate(a.choice.formationTypeId, b.choice.formationTypeId);
        return (byType != 0 ? byType : text_.collate(a.choice.sectorId, b.choice.sectorId)) < 0;
    });
}

// Back from a message or a window over the form too, the list starts again from its top with nothing selected.
void ResultsController::initIphone() {
    std::vector<FormationChoice> choices;
    for (const Entry& entry : entries_) choices.push_back(entry.choice);
    touchList().newResults(std::move(choices));
}

void ResultsController::select(int index) {
    // An index past the end, or one that comes while the list is not shown, becomes NONE; NONE
    // itself passes through unchanged.
    selected_ = shown_ && index < count() ? index : NONE;
    redraw();
}

void ResultsController::reportSelection() const {
    if (selected_ != NONE) report(BodyEvent::SELECT, entries_[static_cast<std::size_t>(selected_)].entity);
}

// Moves to a first entry, kept within the list, and sets the bar to match. One page is as long as
// the bar: with 12 results, 5 lines and a height of 200, the range is 12 * 200 / 5 = 480, and
// first entry 3 stands at 120.
void ResultsController::pageFrom(int first) {
    // With fewer entries than lines the upper limit is negative, so 0 has to be applied last.
    firstPaged_ = std::max(0, std::min(first, count() - MAX_LINES));
    const double height = scrollBar_->height();
    scrollBar_->setVisible(count() > MAX_LINES);
    scrollBar_->setScrollProperties(height, 0, count() * height / MAX_LINES, height);
    scrollBar_->setScrollPosition(firstPaged_ * height / MAX_LINES);
    redraw();
}

void ResultsController::scroll(const ScrollEvent& event) {
    const int delta = platform::toInt32(std::round(event.delta()));
    // A delta of one counts as one line rather than one unit of the bar, so pageFrom also puts the
    // bar on that line's position.
    if (delta == 1 || delta == -1) return pageFrom(firstPaged_ + delta);
    // The position becomes a share of the whole list: with 12 results and 5 lines, a quarter of
    // the way gives 3, and the far end gives 12, which is limited to 7. The bar is left where the
    // player put it.
    const double first = event.position() / scrollBar_->maxScrollPosition() * count();
    firstPaged_ = platform::toIntBetween(first, 0, std::max(0, count() - MAX_LINES));
    redraw();
}

void ResultsController::redraw() const {
    if (!container()) return;
    fill::alpha(*container(), BTN_SELECT, selected_ == NONE ? IDLE_BUTTON_ALPHA : 1);
    for (int slot = 0; slot < MAX_LINES; ++slot) {
        const int index = firstPaged_ + slot;
        platform::Clip& view = line(slot);
        // Lines past the end of a short list are hidden, and the skip below keeps them from
        // reading beyond entries_.
        view.setVisible(shown_ && !input_.touch && index < count());
        if (!view.visible()) continue;
        showFormation(view, entries_[static_cast<std::size_t>(index)].choice);
        // closeWish_ is read here, so a change to it appears with the next redraw.
        fill::visible(view, BTN_SELECT, !closeWish_);
        view.gotoAndStop(index == selected_ ? 2 : 1);
    }
}

platform::Clip& ResultsController::line(int slot) const {
    return container()->child<platform::Clip>("searchLine" + std::to_string(slot));
}

IphoneResults& ResultsController::touchList() const {
    return container()->child<IphoneResults>("_iphoneResults");
}

}  // namespace velmora
