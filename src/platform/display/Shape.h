#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Drawing.h"

namespace platform {

/// A display object that shows a drawing, from a library or made by code. Without a name, it hands its presses to its
/// parent.
class Shape : public DisplayObject {
public:
    explicit Shape(DrawingPtr drawing = nullptr) : drawing_(std::move(drawing)) {}

    /// Null when the shape is empty.
    const DrawingPtr& drawing() const { return drawing_; }
    void setDrawing(DrawingPtr drawing) { change(drawing_, std::move(drawing)); }
    /// Adds a figure above what is there: `draw({.path = Path::rectangle(area), .fill = Paint{{0xFFFFFF}}})`.
    void draw(Figure figure);
    void clear() { setDrawing(nullptr); }

    void appendOutline(Path& outline, const Matrix& matrix) const override;

protected:
    Rect contentBounds() const override { return drawing_ ? drawing_->bounds() : Rect{}; }
    DisplayObject* hitContent(Point localPoint) override;

private:
    DrawingPtr drawing_;
};

}  // namespace platform
