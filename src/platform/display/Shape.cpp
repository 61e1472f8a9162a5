/*
 * Builds up a shape's drawing figure by figure and decides which object a press on it reaches.
 */
#include "platform/display/Shape.h"

#include "platform/display/Sprite.h"

namespace platform {

void Shape::draw(Figure figure) {
    const DrawingPtr added = Drawing::of(std::move(figure));
    setDrawing(drawing_ ? Drawing::of({.parts = {drawing_, added}}) : added);
}

void Shape::appendOutline(Path& outline, const Matrix& matrix) const {
    if (drawing_) drawing_->appendOutline(outline, matrix);
}

DisplayObject* Shape::hitContent(Point localPoint) {
    // Tested first, so a nameless shape with its pointer off passes no press to its parent either.
    if (!pointerEnabled() || !drawing_ || !drawing_->hits(localPoint)) return nullptr;
    if (name().empty() && parent()) return parent();
    return this;
}

}  // namespace platform
