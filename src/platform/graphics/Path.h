#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Hash.h"
#include "platform/graphics/Geometry.h"

namespace platform {

enum class FillRule { NON_ZERO, EVEN_ODD };

/// An outline made of straight lines and cubic curves.
class Path {
public:
    enum class Verb : std::uint8_t { MOVE, LINE, CURVE, CLOSE };

    static int pointCountOf(Verb verb) { return verb == Verb::CURVE ? 3 : verb == Verb::CLOSE ? 0 : 1; }

    static Path rectangle(const Rect& rect, double radiusX = 0, double radiusY = 0);
    static Path ellipse(Point centre, double radiusX, double radiusY);
    static Path polygon(std::span<const Point> corners);

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point firstControl, Point secondControl, Point end);
    void close();
    void append(const Path& other, const Matrix& matrix = {});

    bool isEmpty() const { return verbs_.empty(); }
    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }

    /// Whether it is one rectangle with sides along the axes, such as `rectangle` makes without rounded corners.
    bool isUprightRectangle() const;
    Path transformed(const Matrix& matrix) const;
    Rect bounds() const;
    bool contains(Point point, FillRule rule = FillRule::NON_ZERO) const;
    bool passesWithin(double reach, Point point) const;
    void addTo(Hash& hash) const;

private:
    /// Calls visit(from, to) on the straight pieces that approximate the outline.
    template <class Visitor>
    void forEachSegment(bool closeOpenEnds, Visitor visit) const;

    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

}  // namespace platform
