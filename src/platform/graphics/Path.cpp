/*
 * Stores an outline as two lists, verbs and the points that they use up, and answers questions
 * about its shape. Curves stay exact in storage, but the bounds, the fill test and the stroke test
 * see them through forEachSegment, which cuts them into straight pieces, so for curves their
 * answers are approximate. A path that is not empty starts with a MOVE, which the building methods
 * see to, and a walk over the lists must take for each verb as many points as pointCountOf tells.
 */
#include "platform/graphics/Path.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

/// How far along its tangents the controls of a quarter of an ellipse lie.
constexpr double QUARTER_ARC = 0.5522847498;
// More pieces follow a curve more closely, but every query on the path then visits more of them.
constexpr int SEGMENTS_PER_CURVE = 12;

// `rest` points to three points in a row: both controls and the end. The weights give exactly
// `start` at t = 0 and the end at t = 1.
Point onCurve(Point start, const Point* rest, double t) {
    const double u = 1 - t;
    return start * (u * u * u) + rest[0] * (3 * u * u * t) + rest[1] * (3 * u * t * t) + rest[2] * (t * t * t);
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point toPoint = point - from;
    const double squaredLength = along.x * along.x + along.y * along.y;
    // The share is how far along the segment the nearest point lies. A segment without length
    // takes 0, which avoids dividing by zero and measures to its single point.
    const double share = squaredLength > 0 ? (toPoint.x * along.x + toPoint.y * along.y) / squaredLength : 0;
    return distance(point, from + along * std::clamp(share, 0.0, 1.0));
}

}  // namespace

Path Path::rectangle(const Rect& rect, double radiusX, double radiusY) {
    if (rect.isEmpty()) return {};
    const double left = rect.x;
    const double top = rect.y;
    const double right = rect.right();
    const double bottom = rect.bottom();
    if (radiusX <= 0 || radiusY <= 0) {
        const Point corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        return polygon(corners);
    }

    // Radii stop at half a side, so that neighbouring corners never overlap: a radius of 8 on a
    // width of 10 becomes 5.
    const double rx = std::min(radiusX, rect.width / 2);
    const double ry = std::min(radiusY, rect.height / 2);
    Path path;
    // Each call first draws the straight side up to `from`, then bends towards `corner` and ends
    // at `to`.
    const auto roundCorner = [&path](Point from, Point corner, Point to) {
        path.lineTo(from);
        path.curveTo(from + (corner - from) * QUARTER_ARC, to + (corner - to) * QUARTER_ARC, to);
    };
    path.moveTo({left + rx, top});
    roundCorner({right - rx, top}, {right, top}, {right, top + ry});
    roundCorner({right, bottom - ry}, {right, bottom}, {right - rx, bottom});
    roundCorner({left + rx, bottom}, {left, bottom}, {left, bottom - ry});
    roundCorner({left, top + ry}, {left, top}, {left + rx, top});
    path.close();
    return path;
}

Path Path::ellipse(Point centre, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0) return {};
    // The first spoke is repeated at the end, so that the fourth quarter finds its `to`.
    const Point spokes[] = {{radiusX, 0}, {0, radiusY}, {-radiusX, 0}, {0, -radiusY}, {radiusX, 0}};
    Path path;
    path.moveTo(centre + spokes[0]);
    for (int i = 0; i < 4; ++i) {
        const Point from = spokes[i];
        const Point to = spokes[i + 1];
        // At the tip of one spoke the ellipse runs parallel to the other, so each control is a tip
        // moved along the opposite spoke.
        path.curveTo(centre + from + to * QUARTER_ARC, centre + to + from * QUARTER_ARC, centre + to);
    }
    path.close();
    return path;
}

Path Path::polygon(std::span<const Point> corners) {
    Path path;
    // The first lineTo on an empty path becomes a MOVE. Without corners the path stays empty, as
    // close() then adds nothing.
    for (const Point corner : corners) path.lineTo(corner);
    path.close();
    return path;
}

void Path::moveTo(Point point) {
    verbs_.push_back(Verb::MOVE);
    points_.push_back(point);
}

void Path::lineTo(Point point) {
    verbs_.push_back(isEmpty() ? Verb::MOVE : Verb::LINE);
    points_.push_back(point);
}

void Path::curveTo(Point firstControl, Point secondControl, Point end) {
    // A curve needs a point to start from, and on an empty path its first control serves as one.
    if (isEmpty()) moveTo(firstControl);
    verbs_.push_back(Verb::CURVE);
    points_.insert(points_.end(), {firstControl, secondControl, end});
}

void Path::close() {
    if (!isEmpty()) verbs_.push_back(Verb::CLOSE);
}

void Path::append(const Path& other, const Matrix& matrix) {
    // The other path brings its own MOVE, so it starts a new contour instead of being joined to
    // this one.
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    for (const Point point : other.points_) points_.push_back(matrix.map(point));
}

bool Path::isUprightRectangle() const {
    using enum Verb;
    // Matching the verbs first also proves that the points read below exist. The second form draws
    // its last side explicitly, back to the first corner.
    const bool closedFour = verbs_ == std::vector{MOVE, LINE, LINE, LINE, CLOSE};
    const bool closedFive = verbs_ == std::vector{MOVE, LINE, LINE, LINE, LINE, CLOSE} && points_[4] == points_[0];
    if (!closedFour && !closedFive) return false;
    // Each side runs along one axis, and they take turns.
    const bool firstIsLevel = points_[0].y == points_[1].y;
    for (std::size_t side = 0; side < 4; ++side) {
        const Point from = points_[side];
        const Point to = points_[(side + 1) % 4];
        const bool level = side % 2 == 0 ? firstIsLevel : !firstIsLevel;
        if (level ? from.y != to.y : from.x != to.x) return false;
    }
    return true;
}

Path Path::transformed(const Matrix& matrix) const {
    Path result;
    result.append(*this, matrix);
    return result;
}

// With closeOpenEnds each contour is brought back to its start, as a fill needs; without it only
// what was drawn is visited, as a stroke needs.
template <class Visitor>
void Path::forEachSegment(bool closeOpenEnds, Visitor visit) const {
    Point start;
    Point pen;
    const auto drawTo = [&](Point to) {
        visit(pen, to);
        pen = to;
    };
    const Point* next = points_.data();
    for (const Verb verb : verbs_) {
        switch (verb) {
            case Verb::MOVE:
                // Closes the contour before this one. At the first MOVE both ends are still the
                // origin, so the visitor gets a segment without length and must cope with it.
                if (closeOpenEnds) drawTo(start);
                start = pen = *next++;
                break;
            case Verb::LINE: drawTo(*next++); break;
            case Verb::CURVE: {
                // drawTo moves the pen, so the curve's start is kept apart for all the pieces.
                const Point from = pen;
                for (int i = 1; i <= SEGMENTS_PER_CURVE; ++i) drawTo(onCurve(from, next, 1.0 * i / SEGMENTS_PER_CURVE));
                next += 3;
                break;
            }
            // Uses up no point and leaves the pen at the start, from where a following line would
            // go on.
            case Verb::CLOSE: drawTo(start); break;
        }
    }
    if (closeOpenEnds) drawTo(start);
}

Rect Path::bounds() const {
    constexpr double FAR = std::numeric_limits<double>::infinity();
    Point lowest{FAR, FAR};
    Point highest{-FAR, -FAR};
    forEachSegment(false, [&](Point from, Point to) {
        lowest = {std::min({lowest.x, from.x, to.x}), std::min({lowest.y, from.y, to.y})};
        highest = {std::max({highest.x, from.x, to.x}), std::max({highest.y, from.y, to.y})};
    });
    // Still infinite when no segment was visited, as for an empty path or a lone MOVE. A level
    // line passes and keeps its width with a height of 0, which lets a caller inflate it by its
    // stroke.
    if (lowest.x > highest.x) return {};
    return {lowest.x, lowest.y, highest.x - lowest.x, highest.y - lowest.y};
}

bool Path::contains(Point point, FillRule rule) const {
    int winding = 0;
    forEachSegment(true, [&](Point from, Point to) {
        // Counts a segment only if its ends lie on different sides of the point's height. A corner
        // exactly at that height is thus not counted twice, and level segments drop out before the
        // division below.
        if ((from.y <= point.y) == (to.y <= point.y)) return;
        const double crossingX = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        // Only crossings to the right of the point count, with a sign for their direction. Inside
        // two overlapping squares drawn the same way the sum is 2 or -2: filled by NON_ZERO, a
        // hole by EVEN_ODD.
        if (crossingX > point.x) winding += to.y > from.y ? 1 : -1;
    });
    return rule == FillRule::NON_ZERO ? winding != 0 : winding % 2 != 0;
}

bool Path::passesWithin(double reach, Point point) const {
    bool passes = false;
    // Open ends stay open, so the gap between them is not hit. Once a piece is near enough, the
    // rest skip the distance.
    forEachSegment(false,
                   [&](Point from, Point to) { passes = passes || distanceToSegment(point, from, to) <= reach; });
    return passes;
}

void Path::addTo(Hash& hash) const {
    for (const Verb verb : verbs_) hash.add(static_cast<int>(verb));
    for (const Point point : points_) hash.add(point.x, point.y);
}

}  // namespace platform
