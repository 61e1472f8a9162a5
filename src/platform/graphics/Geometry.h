#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// The smallest rectangle around both; an empty one does not count.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole device pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The pixels that `rect` touches.
    static PixelRect around(const Rect& rect);
    /// The pixels wholly inside `rect`: those along its edges may be only partly covered.
    static PixelRect within(const Rect& rect);

    Rect toRect() const;
    Point corner() const { return {toRect().x, toRect().y}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    double area() const { return static_cast<double>(width) * height; }
    PixelRect united(const PixelRect& other) const { return around(toRect().united(other.toRect())); }
    PixelRect intersected(const PixelRect& other) const;
    bool contains(const PixelRect& other) const { return intersected(other) == other; }

    bool operator==(const PixelRect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// Nothing when the map flattens the plane.
    std::optional<Matrix> inverse() const;
    /// By how much lengths grow, on average.
    double meanScale() const;

    /// The map that applies `inner` first, then this one.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
