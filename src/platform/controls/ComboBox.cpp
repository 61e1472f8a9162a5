/*
 * Draws a drop-down list from three children: the face, the rows below it and a scroll bar. The
 * state lies in selected_, firstRow_ and open_; methods change it and then call redraw, which
 * rebuilds the face, sets the bar and ends in drawList. Clicks on the face toggle the list, clicks
 * on a row go through pickRowAt, and only the latter can send Event::CHANGE. Scrolling takes a
 * shorter path, straight to drawList.
 */
#include "platform/controls/ComboBox.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Look.h"
#include "platform/controls/ScrollBar.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"

namespace platform {
namespace {

constexpr double PADDING = 10;
constexpr double ARROW_WIDTH = 32;
constexpr double SMALLEST_TEXT = 12;

std::shared_ptr<TextField> caption(TextPort& port, std::string_view text, const TextFormat& format, const Rect& area) {
    // The text starts PADDING from the left and ends at the area's right edge: an area 88 wide
    // gives a box 78 wide.
    const TextBox box{area.width - PADDING, area.height, 0, SMALLEST_TEXT, VerticalAlign::MIDDLE};
    auto field = std::make_shared<TextField>(port, format, box);
    field->setText(text);
    field->setPosition(area.x + PADDING, area.y);
    return field;
}

std::shared_ptr<Shape> framedPlate(const Rect& area) {
    return std::make_shared<Shape>(Drawing::of(
        {.path = Path::rectangle(area, 6, 6), .fill = Paint{{look::FACE}}, .stroke = Stroke{{{look::INK}}, 1.5}}));
}

}  // namespace

ComboBox::ComboBox(TextPort& text, Style style)
    : text_(text),
      style_(style),
      face_(std::make_shared<Sprite>()),
      rows_(std::make_shared<Sprite>()),
      scrollBar_(std::make_shared<ScrollBar>()),
      onRow_([this](Event& event) { pickRowAt(event.as<PointerEvent>().stagePosition()); }),
      onScroll_([this](Event& event) {
          // A dragged thumb reports fractions, so 2.6 shows row 3 first. Calling redraw instead
          // would push the thumb to that whole row in the middle of the drag.
          firstRow_ = toIntBetween(std::round(event.as<ScrollEvent>().position()), 0, lastFirstRow());
          drawList();
      }),
      onPressAnywhere_([this](Event& event) {
          // Presses inside the box are left to its own listeners. If a press on the face closed
          // the list here, the click that follows would open it again. While the list is closed,
          // the test of open_ makes this do nothing.
          if (open_ && !dynamic_cast<DisplayObject&>(*event.target()).isWithin(*this)) setOpen(false);
      }) {
    face_->setName("face");
    face_->setHandCursor(true);
    face_->addEventListener(PointerEvent::CLICK, onFace_);
    rows_->setName("rows");
    rows_->setY(style_.height);
    rows_->addEventListener(PointerEvent::CLICK, onRow_);
    scrollBar_->setName("scrollBar");
    scrollBar_->setPosition(style_.width - style_.scrollBarWidth, style_.height);
    scrollBar_->setSize(style_.scrollBarWidth, style_.rowCount * style_.rowHeight);
    scrollBar_->setBarWidth(style_.scrollBarWidth);
    scrollBar_->setArrowHeight(style_.rowHeight);
    scrollBar_->addEventListener(ScrollEvent::SCROLL, onScroll_);
    addChild(face_);
    addChild(rows_);
    addChild(scrollBar_);
    redraw();
}

void ComboBox::setEntries(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    // The old index and scroll position mean nothing in the new list. Both are reset before
    // setOpen, which redraws from them.
    selected_ = -1;
    firstRow_ = 0;
    setOpen(false);
}

void ComboBox::setSelectedIndex(int index) {
    selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
    redraw();
}

const ComboBox::Entry* ComboBox::selectedEntry() const {
    // Points into entries_, so it must not be kept across setEntries.
    return selected_ < 0 ? nullptr : &entries_[static_cast<std::size_t>(selected_)];
}

void ComboBox::setVerticalScrollPosition(int firstRow) {
    firstRow_ = std::clamp(firstRow, 0, lastFirstRow());
    redraw();
}

void ComboBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    face_->setHandCursor(enabled);
    // Closes the list whether enabling or disabling; the redraw inside also switches the caption's
    // format.
    setOpen(false);
}

int ComboBox::lastFirstRow() const {
    // With 8 entries and 5 rows the answer is 3, which shows entries 3 to 7. It is 0 when all
    // entries fit.
    return std::max(static_cast<int>(entries_.size()) - style_.rowCount, 0);
}

void ComboBox::setOpen(bool open) {
    // A disabled or empty box stays closed whatever is asked. Off the stage it can open, but no
    // outside press is listened for.
    open_ = open && enabled_ && !entries_.empty();
    if (Stage* root = open_ ? stage() : nullptr) root->addEventListener(PointerEvent::DOWN, onPressAnywhere_);
    redraw();
}

void ComboBox::pickRowAt(Point stagePoint) {
    // A matrix without an inverse cannot place the click in the list, so the click is ignored.
    const auto toRows = rows_->matrixToStage().inverse();
    if (!toRows) return;
    const int row = toIntBetween(toRows->map(stagePoint).y / style_.rowHeight, 0, style_.rowCount - 1);
    // With rows 40 high and firstRow_ at 3, a click at y 85 gives 2.125, hence row 2 and entry 5.
    // The min keeps the index inside a list shorter than rowCount.
    const int before = std::exchange(selected_, std::min(firstRow_ + row, static_cast<int>(entries_.size()) - 1));
    setOpen(false);
    // Sent last, so listeners find the list closed and the new entry selected. Picking the same
    // entry again sends nothing.
    if (selected_ != before) dispatchEvent(Event(Event::CHANGE));
}

void ComboBox::redraw() {
    const double textWidth = style_.width - ARROW_WIDTH;
    const auto plate = framedPlate(contentBounds());
    plate->draw(look::chevron({textWidth, 0, ARROW_WIDTH, style_.height}, open_ ? -1 : 1, look::INK));
    face_->removeAllChildren();
    face_->addChild(plate);
    if (const Entry* entry = selectedEntry()) {
        const TextFormat& format = enabled_ ? style_.format : style_.disabledFormat;
        face_->addChild(caption(text_, entry->label, format, {0, 0, textWidth, style_.height}));
    }
    // Must precede drawList, which narrows the rows when the bar is visible.
    scrollBar_->setVisible(open_ && lastFirstRow() > 0);
    // The range goes in before the position, because the bar clamps the position to its range.
    scrollBar_->setScrollProperties(style_.rowCount, 0, lastFirstRow(), style_.rowCount);
    scrollBar_->setScrollPosition(firstRow_);
    drawList();
}

void ComboBox::drawList() {
    rows_->removeAllChildren();
    if (!open_) return;
    const int count = std::min(static_cast<int>(entries_.size()), style_.rowCount);
    const double rowWidth = style_.width - (scrollBar_->visible() ? style_.scrollBarWidth : 0);
    rows_->addChild(framedPlate({0, 0, style_.width, count * style_.rowHeight}));
    // Stays within entries_ only because firstRow_ never exceeds lastFirstRow().
    for (int index = firstRow_; index < firstRow_ + count; ++index) {
        const auto row = std::make_shared<Sprite>();
        row->setY((index - firstRow_) * style_.rowHeight);
        row->setHandCursor(true);
        // One unit is left free on each side, so the frame behind stays visible.
        const auto plate =
            look::plate(rowWidth - 2, style_.rowHeight - 2, index == selected_ ? look::SELECTION : look::FACE);
        plate->setPosition(1, 1);
        row->addChild(plate);
        const std::string& label = entries_[static_cast<std::size_t>(index)].label;
        row->addChild(caption(text_, label, style_.format, {0, 0, rowWidth, style_.rowHeight}));
        rows_->addChild(row);
    }
}

}  // namespace platform
