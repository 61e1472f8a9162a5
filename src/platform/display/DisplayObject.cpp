/*
 * Holds what the nodes of the display tree have in common: placement, masks, dragging, hit testing
 * and the path of events. Scale, rotation and skew are stored beside the matrix, and each setter
 * rebuilds one from the other so that they agree. Effective changes end in invalidate, which
 * climbs from parent to parent, while coordinates and hits are worked out on demand from the
 * matrices along the same chain.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr Filters NO_FILTERS;

double degreesOf(double y, double x) {
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

}  // namespace

Stage* DisplayObject::stage() {
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    // The topmost object of a detached tree is no Stage, so the cast gives null.
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

bool DisplayObject::isWithin(const DisplayObject& other) const {
    return this == &other || (parent_ && parent_->isWithin(other));
}

void DisplayObject::setX(double x) {
    if (std::isfinite(x)) change(matrix_.tx, x);
}

void DisplayObject::setY(double y) {
    if (std::isfinite(y)) change(matrix_.ty, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    recomposeWith(scaleX_, scale);
}

void DisplayObject::setScaleY(double scale) {
    recomposeWith(scaleY_, scale);
}

void DisplayObject::setRotation(double degrees) {
    recomposeWith(rotation_, degrees);
}

// `factor` refers to scaleX_, scaleY_ or rotation_. Rebuilding from the stored factors lets an
// object scaled to 0 get its rotation back later, which the matrix alone would have lost.
void DisplayObject::recomposeWith(double& factor, double value) {
    if (factor == value || !std::isfinite(value)) return;
    factor = value;
    const Matrix xAxis = Matrix::rotation(rotation_);
    const Matrix yAxis = Matrix::rotation(rotation_ + skew_);
    change(matrix_, {xAxis.a * scaleX_, xAxis.b * scaleX_, yAxis.c * scaleY_, yAxis.d * scaleY_, x(), y()});
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // Scales come out non-negative, and a mirror image shows in the skew: a = -1 with d = 1 gives
    // both scales 1, rotation 180 and skew -180.
    scaleX_ = std::hypot(matrix.a, matrix.b);
    scaleY_ = std::hypot(matrix.c, matrix.d);
    rotation_ = degreesOf(matrix.b, matrix.a);
    skew_ = degreesOf(-matrix.c, matrix.d) - rotation_;
    change(matrix_, matrix);
}

void DisplayObject::setWidth(double width) {
    // Empty bounds make the quotient infinite or NaN, which recomposeWith ignores.
    setScaleX(width / localBounds().width);
}

void DisplayObject::setHeight(double height) {
    setScaleY(height / localBounds().height);
}

Rect DisplayObject::localBounds() const {
    return clipPath_ ? contentBounds().intersected(clipPath_->bounds()) : contentBounds();
}

Matrix DisplayObject::matrixToStage() const {
    return parent_ ? parent_->matrixToStage() * matrixToParent() : matrixToParent();
}

const Filters& DisplayObject::filters() const {
    return filters_ ? *filters_ : NO_FILTERS;
}

void DisplayObject::setFilters(const Filters& newFilters) {
    if (newFilters == filters()) return;
    // Null stands for no filters. The copy is made before the old set is released, and the
    // explicit invalidate is needed because change would compare pointers, not contents.
    filters_ = newFilters.isEmpty() ? nullptr : std::make_unique<Filters>(newFilters);
    invalidate();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // The old mask is unmarked first, so that setting the same one again leaves it marked.
    if (mask_) mask_->isMask_ = false;
    if (mask) mask->isMask_ = true;
    change(mask_, std::move(mask));
}

Path DisplayObject::maskOnStage() const {
    Path outline;
    if (mask_) mask_->appendOutline(outline, mask_->matrixToStage());
    return outline;
}

void DisplayObject::startDrag(std::optional<Rect> bounds) {
    // The stage holds a single drag, so a new one replaces the last. The weak pointer does not
    // keep the object alive.
    if (Stage* root = stage()) root->drag = {weak_from_this(), {x(), y()}, root->pointerPosition, bounds};
}

void DisplayObject::stopDrag() {
    // isDragged is true only on a stage, so the pointer needs no test.
    if (isDragged()) stage()->drag.reset();
}

bool DisplayObject::isDragged() {
    const Stage* root = stage();
    return root && root->drag && root->drag->object.lock().get() == this;
}

void DisplayObject::setMotion(const Matrix& matrix, double opacity) {
    change(motion_, std::optional(matrix));
    change(motionOpacity_, opacity);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    // A hidden object, a mask and a matrix without an inverse, as with a scale of 0, take no
    // press.
    const auto inverse = visible_ && !isMask_ ? matrixToParent().inverse() : std::nullopt;
    if (!inverse) return nullptr;
    const Point local = inverse->map(point);
    DisplayObject* hit = hitContent(local);
    return hit && maskLetsThrough(local) ? hit : nullptr;
}

bool DisplayObject::maskLetsThrough(Point localPoint) const {
    if (clipPath_ && !clipPath_->contains(localPoint)) return false;
    // The mask may hang elsewhere in the tree, so the two meet in stage coordinates.
    return !mask_ || maskOnStage().contains(matrixToStage().map(localPoint));
}

void DisplayObject::invalidate() {
    // In a detached tree the call ends at the topmost object.
    if (DisplayObject* above = parent_) above->invalidate();
}

EventDispatcher::Route DisplayObject::eventRoute() {
    // Runs from this object up to the root. The shared pointers keep them all alive while the
    // route is held, even if a listener removes one from the tree.
    Route route;
    for (DisplayObject* object = this; object; object = object->parent_) {
        auto alive = object->weak_from_this().lock();
        if (!alive) break;  // It is being made or destroyed.
        route.push_back(std::move(alive));
    }
    return route;
}

}  // namespace platform
