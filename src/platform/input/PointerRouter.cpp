/*
 * Finds the object under the pointer for each raw input and sends it the events that follow, from
 * rolling over to the final click. A press opens in down(), takes moves and the release of its own
 * pointer, and closes in endPress(), which drops the stage's drag with it. Event handlers may
 * change the tree or end the press, so objects are held weakly between calls and strongly while
 * events go out, and press_ is tested again after events were sent.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/ports/WindowPort.h"

namespace platform {
namespace {

/// The nearest object, from `target` upwards, that presents itself as something to press.
std::shared_ptr<DisplayObject> controlAround(DisplayObject* target) {
    while (target && !(target->handCursor() && target->pointerEnabled())) target = target->parent();
    return target ? target->shared_from_this() : nullptr;
}

/// `object` and those of its ancestors that do not hold `other`, innermost first.
Sprite::Children branchApartFrom(DisplayObject* object, const DisplayObject* other) {
    Sprite::Children branch;
    // Going from one button to another in the same panel yields just the button, since the panel
    // holds both and is neither left nor entered.
    for (; object && !(other && other->isWithin(*object)); object = object->parent()) {
        branch.push_back(object->shared_from_this());
    }
    return branch;
}

}  // namespace

void PointerRouter::down(Point position, int pointerId) {
    if (press_) return;
    // Set before hovering, because the roll events sent from there already carry this id.
    pointerId_ = pointerId;
    const auto target = hover(position);
    press_ = {.target = target, .control = controlAround(target.get()), .origin = position, .lastReported = position};
    showPressed(true);
    if (stage_.inputMode == InputMode::TOUCH_POINTS) dispatch(*target, PointerEvent::TOUCH_BEGIN, position);
    dispatch(*target, PointerEvent::DOWN, position);
}

void PointerRouter::move(Point position, int pointerId) {
    if (!press_) {
        dispatch(*hover(position), PointerEvent::MOVE, position);
        return;
    }
    // A repeated position brings nothing new, such as when up() passes on the place of the last
    // move.
    if (pointerId != pointerId_ || position == stage_.pointerPosition) return;
    // Stays set once the press has strayed far enough, so coming back to the origin does not undo
    // it.
    press_->moved = press_->moved || distance(position, press_->origin) >= TREMBLE;
    if (!press_->moved) return;

    if (stage_.drag) moveDraggedObject(position);
    // Moves are thinned out to one per moveStep, except during a drag, which reports them all.
    const bool due = stage_.drag || distance(position, press_->lastReported) >= stage_.moveStep;
    if (due) press_->lastReported = position;
    // Hovers even when no move is due, so that roll events and the pressed look keep up with the
    // pointer.
    const auto target = hover(position);
    if (due) dispatch(*target, PointerEvent::MOVE, position);

    const auto control = press_ ? press_->control.lock() : nullptr;
    const auto hovered = hovered_.lock();
    // The control looks released while the pointer is off it and pressed again when it returns.
    showPressed(control && hovered && hovered->isWithin(*control));
}

void PointerRouter::up(Point position, int pointerId) {
    if (!press_ || pointerId != pointerId_) return;
    // Lets the drag and `moved` catch up with the final position before the press is judged.
    move(position, pointerId);
    if (!press_) return;
    // A press that only trembled ends where it began: down at (100, 100) and up at (103, 102) is a
    // distance of about 3.6, so the click lands at (100, 100).
    const Point place = press_->moved ? position : press_->origin;
    const auto pressed = press_->target.lock();
    const auto released = hover(place);
    // Comes before the events below, so their handlers find the press and the drag already over.
    // The target was locked above because this clears it.
    endPress();

    if (stage_.inputMode == InputMode::TOUCH_POINTS) dispatch(*released, PointerEvent::TOUCH_END, place);
    dispatch(*released, PointerEvent::UP, place);
    // A control is often drawn in several parts: the click goes to the smallest object that holds both ends.
    DisplayObject* clicked = pressed.get();
    while (clicked && !released->isWithin(*clicked)) clicked = clicked->parent();
    // A handler of the events just sent may have taken the object off the stage, and then it gets
    // no click.
    if (clicked && clicked->stage()) dispatch(*clicked, PointerEvent::CLICK, place);
}

void PointerRouter::leave() {
    endPress();
    // Keeps refreshHover() from hovering again at the old position until new input arrives.
    present_ = false;
    setHovered(nullptr);
}

void PointerRouter::refreshHover() {
    if (present_ && !press_) hover(stage_.pointerPosition);
}

void PointerRouter::dispatch(DisplayObject& target, EventType type, Point position) const {
    stage_.guard([&] { target.dispatchEvent(PointerEvent(type, position, pointerId_)); });
}

std::shared_ptr<DisplayObject> PointerRouter::hover(Point position) {
    present_ = true;
    // Stored before the events go out, since setHovered() reads the position from the stage.
    stage_.pointerPosition = position;
    auto target = stage_.objectAt(position).shared_from_this();
    setHovered(target);
    return target;
}

void PointerRouter::setHovered(const std::shared_ptr<DisplayObject>& target) {
    const bool hand = controlAround(target.get()) != nullptr;
    // The window is told only when the cursor really changes.
    if (std::exchange(handShown_, hand) != hand) window_.setHandCursor(hand);

    const auto previous = hovered_.lock();
    if (previous == target) return;
    // Updated before the events, so that a handler which leads back here is compared with the new
    // target. The old one stays alive through `previous`.
    hovered_ = target;
    const Point position = stage_.pointerPosition;
    if (previous) dispatch(*previous, PointerEvent::OUT, position);
    // The branch is collected before its first event, so handlers that rearrange the tree do not
    // disturb the loop.
    for (const auto& left : branchApartFrom(previous.get(), target.get())) {
        left->showHovered(false);
        dispatch(*left, PointerEvent::ROLL_OUT, position);
    }
    for (const auto& entered : branchApartFrom(target.get(), previous.get())) {
        entered->showHovered(true);
        dispatch(*entered, PointerEvent::ROLL_OVER, position);
    }
    if (target) dispatch(*target, PointerEvent::OVER, position);
}

void PointerRouter::moveDraggedObject(Point position) {
    const Stage::Drag& drag = *stage_.drag;
    const auto object = drag.object.lock();
    // There is nothing to move when the object has gone, has no parent, or sits in a parent whose
    // matrix cannot be inverted.
    const auto toParent = object && object->parent() ? object->parent()->matrixToStage().inverse() : std::nullopt;
    if (!toParent) return;
    // Both pointer positions are taken into the parent's coordinates, where the object's position
    // is measured. In a parent scaled by 2, a pointer that moved 10 shifts the object by 5.
    Point place = drag.start + toParent->map(position) - toParent->map(drag.pointerStart);
    if (const auto& bounds = drag.bounds) {
        // The bounds may be given from either corner.
        const auto between = [](double value, double a, double b) {
            return std::clamp(value, std::min(a, b), std::max(a, b));
        };
        place = {between(place.x, bounds->x, bounds->right()), between(place.y, bounds->y, bounds->bottom())};
    }
    object->setPosition(place.x, place.y);
}

void PointerRouter::showPressed(bool pressed) {
    // Does nothing without a press, or when the press has no control or its control has gone.
    if (const auto control = press_ ? press_->control.lock() : nullptr) control->showPressed(pressed);
}

void PointerRouter::endPress() {
    // Must come before the reset, since it finds the control through press_.
    showPressed(false);
    press_.reset();
    stage_.drag.reset();
}

}  // namespace platform
