/*
 * Translates a box's colour, completion and neighbours into tints and frames of its children.
 * Colour changes pass through setColor(), which calls onColorChanged() only when the value
 * differs, so that derived boxes can adapt.
 */
#include "views/viewComponents/IActivityBox.h"

#include <string>
#include <utility>

#include "platform/core/Numbers.h"
#include "views/Fill.h"

namespace velmora {

namespace {

constexpr int GAUGE_STEPS = 100;

/// A box between two opposite neighbours is drawn as one surrounded by all.
std::string backgroundLabel(bool up, bool down, bool left, bool right) {
    // Opposite sides settle it before corners are considered. Up with left gives "upleft", right
    // alone gives "right", and up with down gives "all" whatever the other two are.
    if ((up && down) || (left && right)) return "all";
    const std::string label = std::string(up ? "up" : down ? "down" : "") + (left ? "left" : right ? "right" : "");
    return label.empty() ? "none" : label;
}

}  // namespace

void IActivityBox::setColor(platform::Rgb color) {
    // The stored colour starts empty, which equals no colour, so the first call takes effect even
    // for black.
    if (std::exchange(currentColor_, color) == color) return;
    child("background").setTint(color);
    onColorChanged();
}

void IActivityBox::setLabel(std::string_view label) {
    fill::text(*this, "label", label);
}

void IActivityBox::setCompletion(double ratio) {
    // Frames count from 1: a ratio of 0 shows frame 1, 0.5 shows 51, and 1 or more shows 101.
    fill::frame(*this, "completion", 1 + platform::toIntBetween(ratio * GAUGE_STEPS, 0, GAUGE_STEPS));
}

void IActivityBox::setOccupiedNeighbors(unsigned directions) {
    if (std::exchange(occupiedNeighborsSet_, true)) return;
    const auto has = [directions](Direction side) { return (directions & side) != 0; };
    fill::label(*this, "background", backgroundLabel(has(UP), has(DOWN), has(LEFT), has(RIGHT)));
    fill::label(*this, "upReflex", has(UP) ? "without" : "with");
    fill::label(*this, "downReflex", has(DOWN) ? "without" : "with");
    fill::label(*this, "leftReflex", has(LEFT) ? "without" : "with");
}

}  // namespace velmora
