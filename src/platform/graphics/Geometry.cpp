/*
 * Does the arithmetic for rectangles, whole-pixel rectangles and affine matrices. A rectangle
 * without a positive width and height is empty, and the operations that combine rectangles or
 * round them to pixels check for that first or last. Pixel rectangles come from rounding outwards
 * or inwards, and they borrow the floating-point versions to be united or intersected.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Numbers.h"

namespace platform {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::united(const Rect& other) const {
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative size here and ones that touch give zero. Both
    // become the same plain empty rectangle.
    return common.isEmpty() ? Rect{} : common;
}

namespace {

int whole(double value) {
    // Keeps coordinates so small that the difference of two of them, at most 1 << 23, cannot
    // overflow an int.
    constexpr int FAR = 1 << 22;
    return toIntBetween(value, -FAR, FAR);
}

}  // namespace

PixelRect PixelRect::around(const Rect& rect) {
    if (rect.isEmpty()) return {};
    // Rounds outwards: a span from 1.2 to 3.2 becomes 1 to 4, three pixels wide.
    const int left = whole(std::floor(rect.x));
    const int top = whole(std::floor(rect.y));
    return {left, top, whole(std::ceil(rect.right())) - left, whole(std::ceil(rect.bottom())) - top};
}

PixelRect PixelRect::within(const Rect& rect) {
    if (rect.isEmpty()) return {};
    // Rounds inwards: a span from 1.2 to 3.2 keeps only 2 to 3. One from 1.2 to 1.8 would run from
    // 2 to 1, which the check below turns into an empty rectangle.
    const int left = whole(std::ceil(rect.x));
    const int top = whole(std::ceil(rect.y));
    const int right = whole(std::floor(rect.right()));
    const int bottom = whole(std::floor(rect.bottom()));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Rect PixelRect::toRect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return around(toRect().intersected(other.toRect()));
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    // The two sides as mapped vectors. A negative component reaches left of or above the mapped
    // corner, so it shifts the origin. A quarter turn of {0, 0, 4, 2} gives across (0, 4) and down
    // (-2, 0), hence {-2, 0, 2, 4}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // The sum is finite only if every term is, so one test catches an infinity or NaN in any of
    // the six numbers.
    if (!std::isfinite(det + tx + ty) || std::abs(det) < 1e-12) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::meanScale() const {
    // The determinant is the growth of areas, and its root that of lengths: scaling by 2 and 8
    // gives 4.
    return std::sqrt(std::abs(a * d - b * c));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace platform
