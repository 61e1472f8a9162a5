/*
 * Runs a drop-down list whose items come from a holder shared between boxes. The first reset that
 * finds items builds the rows and selects the first one. After that a press on the box opens or
 * closes the list, and a touch on the rows drags them and selects the row where it ends. The
 * finger and the scroll track both move the content, and placeThumb derives the thumb's place from
 * the content's y.
 */
#include "views/viewComponents/admission/IphoneComboBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/symbols/SymbolSpace.h"
#include "views/Fill.h"

namespace velmora {

using platform::Event;
using platform::PointerEvent;

namespace {

constexpr double ROW_GAP = 2;
/// A touch that moves less than this is a tap.
constexpr double TAP_SLACK = 5;

/// The row that an object is, or is a part of; null when there is none.
std::shared_ptr<IphoneComboBoxItem> rowOf(platform::EventDispatcher* target) {
    // A touch may land on a part of a row, such as its text, so the search climbs through the
    // parents until it meets the row.
    for (auto* object = dynamic_cast<platform::DisplayObject*>(target); object; object = object->parent()) {
        if (auto row = object->shared<IphoneComboBoxItem>()) return row;
    }
    return nullptr;
}

}  // namespace

void IphoneComboBoxItem::setItem(vo::Item item) {
    item_ = std::move(item);
    fill::text(*this, "itemText", item_.label);
}

IphoneComboBox::IphoneComboBox(platform::Stage& stage, SharedItems items)
    : stage_(stage), items_(std::move(items)), track_(stage, [this](double fraction) { scrollTo(fraction); }) {}

void IphoneComboBox::onCreated() {
    setVisible(false);
    track_.attach(child<Sprite>("scrollPan"));
    track_.setVisible(false);
    child("combobox").setHandCursor(true);
    child("combobox").addEventListener(PointerEvent::DOWN, onBox_);
    content().addEventListener(PointerEvent::TOUCH_BEGIN, onTouchBegin_);
}

void IphoneComboBox::setComboboxItems(std::vector<vo::Item> items) {
    // The holder is shared, so the list that counts may have come from another box. The rows wait
    // for reset.
    if (!items_->has_value()) *items_ = std::move(items);
}

void IphoneComboBox::reset() {
    // buildRows ends by selecting a row, so a set `selected_` also means that the rows exist and
    // must not be built again. With no items yet, a later reset tries again.
    if (!selected_ && items_->has_value() && !(*items_)->empty()) buildRows(**items_);
    onComboClose();
    setVisible(true);
    // The search screen answers an empty choice by refilling the box, so reporting one would never end.
    if (selected_) dispatchEvent(Event(Event::CHANGE));
}

// `items` must not be empty: `row` would stay null and is used after the loop.
void IphoneComboBox::buildRows(const std::vector<vo::Item>& items) {
    const auto ground = std::make_shared<platform::Shape>();
    content().addChild(ground);
    std::shared_ptr<IphoneComboBoxItem> row;
    // Runs from the last item to the first, so that `row` ends as the first item's row, which is
    // measured and selected below. The decrement inside the test stops after index 0 without
    // wrapping round. With rows 30 high, index 2 goes to y = 64.
    for (std::size_t index = items.size(); index-- > 0;) {
        row = symbols().create<IphoneComboBoxItem>("IphoneComboBoxItem");
        row->setItem(items[index]);
        row->setY(static_cast<double>(index) * (row->height() + ROW_GAP));
        row->setHandCursor(true);
        content().addChild(row);
    }

    // The ground shows as rules between the rows, and lets a drag start on one.
    const platform::DisplayObject& background = row->child("fond");
    const double groundHeight = static_cast<double>(items.size()) * (background.height() + 1);
    ground->draw({.path = platform::Path::rectangle({0, 0, background.width(), groundHeight}),
                  .fill = platform::Paint{{0x000000}}});

    const bool scrolls = items.size() > MAX_DROPDOWN_ITEMS;
    // Eight rows 30 high give a mask of 5 * 32 = 160; three rows give 96 and no scroll bar.
    listMask().setHeight(static_cast<double>(std::min(items.size(), MAX_DROPDOWN_ITEMS)) * (row->height() + ROW_GAP));
    track_.setVisible(scrolls);
    fill::visible(*this, "dropFrame/scrollHint", scrolls);
    if (scrolls) {
        // The thumb takes the same share of the mask as the mask takes of the content: 160 over a
        // content of 320 gives 80.
        track_.thumb().setHeight(listMask().height() / content().height() * listMask().height());
        placeThumb();
    }
    select(row);
}

void IphoneComboBox::onComboClose() {
    setOpen(false);
}

void IphoneComboBox::setOpen(bool open) {
    // The rows listen for touch events, which need this mode. KVZForm::gotoLabel goes back to
    // GESTURES.
    if (open) stage_.inputMode = platform::InputMode::TOUCH_POINTS;
    // A list closed in mid-touch would otherwise leave its frame and touch listeners on the stage.
    stopFollowingTouch();
    fill::visible(*this, "scrollPan", open);
    fill::visible(*this, "dropFrame", open);
    fill::frame(*this, "combobox/open_close", open ? 2 : 1);
}

void IphoneComboBox::beginTouch(const PointerEvent& event) {
    // Set only here, so endTouch compares the end of the touch with its start, not with the last
    // move.
    lastTouchY_ = event.stagePosition().y;
    // Lets y run from -scrollRange() to 0 and keeps x fixed. A list that fits its mask has a range
    // of 0 and cannot move.
    content().startDrag(platform::Rect{content().x(), -scrollRange(), 0, scrollRange()});
    stage_.addEventListener(Event::ENTER_FRAME, onFrame_);
    // On the stage, since the finger may lift anywhere.
    stage_.addEventListener(PointerEvent::TOUCH_END, onTouchEnd_);
}

void IphoneComboBox::endTouch(const PointerEvent& event) {
    stopFollowingTouch();
    placeThumb();
    // The row under the finger is selected even after a long drag, but only a tap closes the list:
    // a move of 4 does, one of 5 does not.
    if (auto row = rowOf(event.target())) select(std::move(row));
    if (std::abs(event.stagePosition().y - lastTouchY_) < TAP_SLACK) onComboClose();
}

void IphoneComboBox::stopFollowingTouch() {
    content().stopDrag();
    stage_.removeEventListener(Event::ENTER_FRAME, onFrame_);
    stage_.removeEventListener(PointerEvent::TOUCH_END, onTouchEnd_);
}

void IphoneComboBox::select(std::shared_ptr<IphoneComboBoxItem> row) {
    // Clearing the old row first keeps the highlight right when the same row is chosen again.
    // CHANGE is sent in that case too.
    if (selected_) selected_->setSelected(false);
    selected_ = std::move(row);
    selected_->setSelected(true);
    fill::text(*this, "combobox/selectedText/itemText", selected_->item().label);
    dispatchEvent(Event(Event::CHANGE));
}

void IphoneComboBox::scrollTo(double fraction) {
    content().setY(-fraction * scrollRange());
    placeThumb();
}

void IphoneComboBox::placeThumb() {
    // With the mask at y 10 and 160 high, and a content of 320 moved to -80, the thumb goes to 10
    // + 80 * 160 / 320 = 50.
    track_.thumb().setY(listMask().y() - content().y() * listMask().height() / content().height());
}

double IphoneComboBox::scrollRange() const {
    return std::max(0.0, content().height() - listMask().height());
}

}  // namespace velmora
