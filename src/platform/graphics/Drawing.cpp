/*
 * Works out, once at construction, what can be known about a figure without painting it: extents,
 * opaque rectangle, weight and fingerprint. The parts are finished drawings already, so the
 * constructor only combines their stored results with those of its own path. Extents and opaque
 * rectangle are kept after the figure's own matrix, which is why a parent can unite those of its
 * parts directly. Hit tests run the other way, taking a point down through the inverse matrices to
 * the paths.
 */
#include "platform/graphics/Drawing.h"

#include <algorithm>

namespace platform {
namespace {

void addMatrix(Hash& hash, const Matrix& m) {
    hash.add(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

void addPaint(Hash& hash, const Paint& paint) {
    hash.add(paint.color.rgb, paint.color.alpha);
    if (!paint.gradient) return;
    const Gradient& gradient = *paint.gradient;
    hash.add(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y, gradient.radius);
    addMatrix(hash, gradient.matrix);
    for (const auto& stop : gradient.stops) hash.add(stop.offset, stop.color.rgb, stop.color.alpha);
}

std::uint64_t fingerprintOf(const Figure& figure) {
    Hash hash;
    figure.path.addTo(hash);
    // The fill rule counts only together with a fill, since without one it changes nothing that is
    // painted.
    if (figure.fill) addPaint(hash.add(static_cast<int>(figure.fillRule)), *figure.fill);
    if (const auto& stroke = figure.stroke) {
        addPaint(hash.add(stroke->width, static_cast<int>(stroke->cap), static_cast<int>(stroke->join)), stroke->paint);
        for (const double dash : stroke->dashes) hash.add(dash);
    }
    // Parts bring their stored fingerprints, so the tree below them is not walked again.
    for (const DrawingPtr& part : figure.parts) hash.add(part->fingerprint());
    addMatrix(hash, figure.matrix);
    if (figure.clip) figure.clip->addTo(hash);
    return hash.add(figure.opacity).value();
}

/// Whether the paint leaves no pixel that it fills see-through. A radial gradient may, beyond its cone.
bool isOpaque(const Paint& paint) {
    if (!paint.gradient) return paint.color.alpha >= 1;
    const Gradient& gradient = *paint.gradient;
    const auto opaqueStop = [](const Gradient::Stop& stop) { return stop.color.alpha >= 1; };
    return !gradient.radial && gradient.from != gradient.to && !gradient.stops.empty() &&
           std::all_of(gradient.stops.begin(), gradient.stops.end(), opaqueStop);
}

/// In the figure's coordinates, before its own matrix.
Rect innerOpaqueRectOf(const Figure& figure) {
    // Opacity below 1 lets the backdrop through everywhere, and a clip might cut into any
    // rectangle found, so both rule one out.
    if (figure.opacity < 1 || figure.clip) return {};
    Rect largest;
    const auto consider = [&largest](const Rect& rect) {
        if (!rect.isEmpty() && rect.width * rect.height > largest.width * largest.height) largest = rect;
    };
    if (figure.fill && isOpaque(*figure.fill) && figure.path.isUprightRectangle()) consider(figure.path.bounds());
    for (const DrawingPtr& part : figure.parts) consider(part->opaqueRect());
    return largest;
}

/// A turned or slanted rectangle is no upright one.
Rect opaqueRectOf(const Figure& figure) {
    const Matrix& m = figure.matrix;
    // Scaling, mirroring and shifting keep an upright rectangle upright. Anything with b or c set
    // gives up, even a quarter turn.
    return m.b == 0 && m.c == 0 ? m.map(innerOpaqueRectOf(figure)) : Rect{};
}

}  // namespace

// fingerprint_ reads figure_, so figure_ must stay declared before it: members are initialised in
// the order of their declaration.
Drawing::Drawing(Figure figure) : figure_(std::move(figure)), fingerprint_(fingerprintOf(figure_)) {
    if (!figure_.path.isEmpty()) {
        // Half of a stroke lies outside its line. A width of 10 widens the bounds by 5 and, with
        // the mitre limit of 4, the ink bounds by 20.
        const double reach = figure_.stroke ? figure_.stroke->width / 2 : 0;
        const Rect outline = figure_.path.bounds();
        bounds_ = outline.inflated(reach, reach);
        inkBounds_ = outline.inflated(reach * Stroke::MITER_LIMIT, reach * Stroke::MITER_LIMIT);
    }
    for (const DrawingPtr& part : figure_.parts) {
        bounds_ = bounds_.united(part->bounds());
        inkBounds_ = inkBounds_.united(part->inkBounds());
        weight_ += part->weight();
    }
    // The clip is in the figure's own coordinates, so it must cut the extents before the matrix
    // maps them.
    if (figure_.clip) {
        bounds_ = bounds_.intersected(figure_.clip->bounds());
        inkBounds_ = inkBounds_.intersected(figure_.clip->bounds());
    }
    opaqueRect_ = opaqueRectOf(figure_);
    bounds_ = figure_.matrix.map(bounds_);
    // An invisible figure has no ink, but it keeps its bounds and can still be hit.
    inkBounds_ = figure_.opacity > 0 ? figure_.matrix.map(inkBounds_) : Rect{};
}

bool Drawing::hits(Point point) const {
    // The bounds are a cheap first test. A matrix that flattens the plane has no inverse, and then
    // nothing is hit.
    const auto inverse = bounds_.contains(point) ? figure_.matrix.inverse() : std::nullopt;
    if (!inverse) return false;
    const Point local = inverse->map(point);
    if (figure_.clip && !figure_.clip->contains(local)) return false;
    if (figure_.fill && figure_.path.contains(local, figure_.fillRule)) return true;
    if (figure_.stroke && figure_.path.passesWithin(figure_.stroke->width / 2, local)) return true;
    return std::any_of(figure_.parts.begin(), figure_.parts.end(), [&](const auto& part) { return part->hits(local); });
}

// Fills, strokes and clips play no part here: a path is appended even if nothing paints it.
void Drawing::appendOutline(Path& outline, const Matrix& matrix) const {
    const Matrix placed = matrix * figure_.matrix;
    outline.append(figure_.path, placed);
    for (const DrawingPtr& part : figure_.parts) part->appendOutline(outline, placed);
}

}  // namespace platform
