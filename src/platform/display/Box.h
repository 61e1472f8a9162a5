#pragma once

#include "platform/display/Shape.h"

namespace platform {

struct BoxStyle {
    double width = 0;
    double height = 0;
    double radiusX = 0;
    double radiusY = 0;
    std::optional<Paint> fill;
    std::optional<Stroke> stroke;
};

/// A rectangle at its own origin that keeps its round corners and its outline when it is resized.
class Box final : public Shape {
public:
    explicit Box(BoxStyle style);

    void setWidth(double width) override { resize(width, style_.height); }
    void setHeight(double height) override { resize(style_.width, height); }

private:
    Rect contentBounds() const override { return {0, 0, style_.width, style_.height}; }
    void resize(double width, double height);
    void redraw();

    BoxStyle style_;
};

}  // namespace platform
