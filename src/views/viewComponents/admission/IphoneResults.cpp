/*
 * Shows a list of any length through five fixed rows, by changing what the rows hold and not by
 * moving them. `first_` is the list position in the first row, and `selectedI_` is also a list
 * position, so a selection survives being scrolled out of view by the track. Drags and the scroll
 * track both go through showFrom, which clamps the position and refills the rows. Refilling
 * removes the highlight, so highlightSelection has to follow.
 */
#include "views/viewComponents/admission/IphoneResults.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Numbers.h"
#include "views/Fill.h"
#include "views/viewComponents/admission/FormationTexts.h"

namespace velmora {

using platform::PointerEvent;

namespace {

constexpr double ROW_GAP = 6;
/// A stage column that crosses every row: only the height of a press says which row it picks.
constexpr double PICKING_X = 300;

}  // namespace

void IphoneResult::set(const FormationChoice& result, int position) {
    showFormation(*this, result);
    indice_ = position;
    setHighlighted(false);
    setVisible(true);
}

void IphoneResult::clear() {
    for (const auto field : LINE_FIELDS) fill::text(*this, field, "");
    indice_ = NO_POSITION;
    setHighlighted(false);
    setVisible(false);
}

IphoneResults::IphoneResults(platform::Stage& stage) : track_(stage, [this](double fraction) { scrollTo(fraction); }) {}

void IphoneResults::onCreated() {
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        rows_[slot] = &child<IphoneResult>("res" + std::to_string(slot + 1));
    }
    // Comes before clear, which already sets the track's visibility.
    track_.attach(*this);
    platform::DisplayObject& touchArea = child("touchArea");
    touchArea.addEventListener(PointerEvent::DOWN, onDown_);
    touchArea.addEventListener(PointerEvent::MOVE, onMove_);
    touchArea.addEventListener(PointerEvent::UP, onEnd_);
    // Leaving the area ends a press just as lifting does.
    touchArea.addEventListener(PointerEvent::OUT, onEnd_);
    clear();
}

void IphoneResults::clear() {
    for (IphoneResult* row : rows_) row->clear();
    // showFrom never arrives at -1, so after this even showFrom(0) counts as a change and fills
    // the rows.
    first_ = selectedI_ = IphoneResult::NO_POSITION;
    const bool scrolls = count() > MAX_VISIBLE_ITEMS;
    track_.setVisible(scrolls);
    fill::visible(*this, "scrollHint", scrolls);
    child("touchArea").setHandCursor(!results_.empty());
}

void IphoneResults::newResults(std::vector<FormationChoice> results) {
    results_ = std::move(results);
    clear();
    fill::visible(*this, "emptyNote", results_.empty());
    showFrom(0);
    setVisible(true);
}

void IphoneResults::beginPress(const PointerEvent& event) {
    pressed_ = true;
    lastY_ = event.stagePosition().y;
}

void IphoneResults::followPress(const PointerEvent& event) {
    if (!pressed_) return;
    const double y = event.stagePosition().y;
    // Each move event steps by one row, whatever its distance. Moving up shows later results, and
    // showFrom holds the list at its ends.
    if (y != lastY_) showFrom(first_ + (y < lastY_ ? 1 : -1));
    lastY_ = y;
}

void IphoneResults::endPress(const PointerEvent& event) {
    // Only the first UP or OUT after a press counts; an OUT with no press is ignored.
    if (!std::exchange(pressed_, false)) return;
    const platform::Point point{PICKING_X, std::trunc(event.stagePosition().y)};
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [&](const IphoneResult* each) { return each->boundsOnStage().contains(point); });
    const int before = selectedI_;
    // A press that ends outside the bounds of every row keeps the selection.
    if (row != rows_.end()) selectedI_ = (*row)->indice();
    highlightSelection();
    if (selectedI_ != before) dispatchEvent(platform::Event(platform::Event::CHANGE));
}

void IphoneResults::scrollTo(double fraction) {
    // With 12 results there are 7 steps, so 0.5 gives 3.5, rounded to 4, and the rows show
    // positions 4 to 8.
    showFrom(platform::toInt32(std::round(fraction * (count() - MAX_VISIBLE_ITEMS))));
    highlightSelection();
}

void IphoneResults::showFrom(int first) {
    // Taking the maximum last keeps short lists at 0: 2 results give a limit of -3, then 0. With 8
    // results the first position runs from 0 to 3.
    first = std::max(0, std::min(first, count() - MAX_VISIBLE_ITEMS));
    if (std::exchange(first_, first) == first) return;

    int position = first;
    for (IphoneResult* row : rows_) {
        // Only a list shorter than five leaves rows over, and these stay hidden and blank from
        // clear.
        if (position < count()) row->set(results_[static_cast<std::size_t>(position)], position);
        ++position;
    }
    if (count() <= MAX_VISIBLE_ITEMS) return;
    const platform::DisplayObject& area = child("myContent");
    const double pitch = rows_.front()->height() + ROW_GAP;
    // Ten rows at a pitch of 46 need 460, so an area of 230 gives a thumb of 115. At first
    // position 4 it sits 4 * 230 / 10 = 92 below the top of the area.
    track_.thumb().setHeight(area.height() / (count() * pitch) * area.height());
    track_.thumb().setY(area.y() + first * area.height() / count());
}

void IphoneResults::highlightSelection() {
    // An unused row and an empty selection both hold NO_POSITION, so without the visibility test
    // unused rows would be highlighted.
    for (IphoneResult* row : rows_) row->setHighlighted(row->visible() && row->indice() == selectedI_);
}

}  // namespace velmora
