/*
 * Implements the canvas port on a Cairo image surface of 32-bit ARGB pixels. Shapes follow one
 * path: trace copies the points into the context, setSource picks the colour or gradient, and a
 * Cairo call paints and uses up the path. Text is turned into outlines and filled like any other
 * shape. Pixel access bypasses the context and reads or writes the surface's memory, so it has to
 * flush Cairo first and report changes afterwards.
 */
#include "backends/desktop/ports/CairoCanvas.h"

#ifdef __linux__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "backends/desktop/ports/PangoText.h"

namespace velmora::desktop {
namespace {

using platform::Path;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

// Picks one byte of the colour and scales it to Cairo's range of 0 to 1: for 0xFF8000 and a shift
// of 8, the byte is 0x80, or 128, which gives about 0.502.
double channel(platform::Color color, unsigned shift) {
    return (color.rgb >> shift & 0xFFU) / 255.0;
}

// Cairo's fields are in the order xx, yx, xy, yy, x0, y0, so a and b are the image of the x axis,
// and c and d that of the y axis.
cairo_matrix_t toCairo(const platform::Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

Pattern patternOf(const platform::Gradient& gradient) {
    const auto [from, to] = std::pair(gradient.from, gradient.to);
    // A radial gradient grows from a circle of radius 0 at `from` to one of the full radius at
    // `to`.
    Pattern pattern(gradient.radial ? cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, gradient.radius)
                                    : cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
    for (const auto& [offset, color] : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, channel(color, 16), channel(color, 8),
                                          channel(color, 0), color.alpha);
    }
    // Cairo wants the matrix that leads from user space to the gradient, hence the inverse. With a
    // gradient scaled by 2, the point at x = 10 takes its colour from x = 5. A matrix without an
    // inverse is replaced by the identity.
    const cairo_matrix_t toGradient = toCairo(gradient.matrix.inverse().value_or(platform::Matrix{}));
    cairo_pattern_set_matrix(pattern.get(), &toGradient);
    return pattern;
}

// The port's enumerations are in Cairo's order.
static_assert(static_cast<int>(platform::LineCap::SQUARE) == CAIRO_LINE_CAP_SQUARE);
// fill and stroke cast these values straight to Cairo's types, so a value added or moved in the
// port must still match.
static_assert(static_cast<int>(platform::LineJoin::BEVEL) == CAIRO_LINE_JOIN_BEVEL);
static_assert(static_cast<int>(platform::FillRule::EVEN_ODD) == CAIRO_FILL_RULE_EVEN_ODD);

}  // namespace

// A side of 0 or less becomes 1, so there is always at least one pixel to draw on.
CairoCanvas::CairoCanvas(PangoText& text, int width, int height)
    : CairoCanvas(text,
                  Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)))) {}

// The context is made from surface_, as the parameter has been moved from by then; surface_ must
// therefore be declared before cairo_.
CairoCanvas::CairoCanvas(PangoText& text, Surface surface)
    : text_(text), surface_(std::move(surface)), cairo_(cairo_create(surface_.get())) {
    cairo_set_miter_limit(cairo_.get(), platform::Stroke::MITER_LIMIT);
}

void CairoCanvas::setTransform(const platform::Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_set_matrix(cairo_.get(), &converted);
}

void CairoCanvas::trace(const Path& path) {
    const platform::Point* p = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::MOVE: cairo_move_to(cairo_.get(), p->x, p->y); break;
            case Path::Verb::LINE: cairo_line_to(cairo_.get(), p->x, p->y); break;
            case Path::Verb::CURVE: cairo_curve_to(cairo_.get(), p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Path::Verb::CLOSE: cairo_close_path(cairo_.get()); break;
        }
        // Steps past the points this verb has used: after a MOVE, a LINE and a CURVE, p has
        // advanced by 1, 1 and 3. A wrong count would shift every later point.
        p += Path::pointCountOf(verb);
    }
}

void CairoCanvas::setSource(const platform::Paint& paint) {
    const platform::Color color = paint.color;
    if (paint.gradient) {
        // Cairo takes its own reference, so the temporary pattern may go at the end of this
        // statement. It also ties the pattern to the transform in force now, so setTransform has
        // to come before the drawing call.
        cairo_set_source(cairo_.get(), patternOf(*paint.gradient).get());
    } else {
        cairo_set_source_rgba(cairo_.get(), channel(color, 16), channel(color, 8), channel(color, 0), color.alpha);
    }
}

// Narrows the clip already in force; only a restore to an earlier save widens it again. The rule
// is set here because the last fill may have left even-odd behind.
void CairoCanvas::clip(const Path& path) {
    trace(path);
    cairo_set_fill_rule(cairo_.get(), CAIRO_FILL_RULE_WINDING);
    cairo_clip(cairo_.get());
}

void CairoCanvas::fill(const Path& path, const platform::Paint& paint, platform::FillRule rule) {
    trace(path);
    setSource(paint);
    cairo_set_fill_rule(cairo_.get(), static_cast<cairo_fill_rule_t>(rule));
    cairo_fill(cairo_.get());
}

void CairoCanvas::stroke(const Path& path, const platform::Stroke& stroke) {
    trace(path);
    setSource(stroke.paint);
    cairo_set_line_width(cairo_.get(), stroke.width);
    cairo_set_line_cap(cairo_.get(), static_cast<cairo_line_cap_t>(stroke.cap));
    cairo_set_line_join(cairo_.get(), static_cast<cairo_line_join_t>(stroke.join));
    // An empty list turns dashing off, which also clears the dashes of the previous stroke.
    cairo_set_dash(cairo_.get(), stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), 0);
    cairo_stroke(cairo_.get());
}

void CairoCanvas::drawText(std::string_view text, const platform::Font& font, platform::Color color,
                           platform::Point origin) {
    const Path letters = text_.outline(text, font).transformed(platform::Matrix::translation(origin.x, origin.y));
    fill(letters, {color}, platform::FillRule::NON_ZERO);
}

void CairoCanvas::drawImage(const Canvas& image, int x, int y, double alpha) {
    save();
    // Makes x and y count in pixels of this canvas, whatever the current transform. It must
    // precede the source, which is placed by the transform in force when it is set. The clip still
    // applies, and an image of another canvas class makes the cast throw std::bad_cast.
    cairo_identity_matrix(cairo_.get());
    cairo_set_source_surface(cairo_.get(), dynamic_cast<const CairoCanvas&>(image).surface(), x, y);
    cairo_paint_with_alpha(cairo_.get(), alpha);
    restore();
}

void CairoCanvas::tint(platform::Color color) {
    save();
    setSource({color});
    // ATOP paints only where there is something already and keeps its opacity, so transparent
    // pixels stay transparent. The restore puts back the usual operator.
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_ATOP);
    cairo_paint(cairo_.get());
    restore();
}

// Rows are a stride apart, which may be more bytes than the pixels need. The product is computed
// in ptrdiff_t, so that a large image does not overflow an int.
unsigned char* CairoCanvas::row(int y) const {
    return cairo_image_surface_get_data(surface()) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface());
}

// Copies `count` rows from `first` on, which the caller must keep within the height. The result is
// packed without the stride's padding: with a width of 3, its third row starts at value 6. The
// pixels stay as Cairo stores them, with colours premultiplied by alpha.
platform::Pixels CairoCanvas::readRows(int first, int count) const {
    cairo_surface_flush(surface());
    const auto columns = static_cast<std::size_t>(width());
    platform::Pixels pixels{width(), count, std::vector<std::uint32_t>(columns * static_cast<std::size_t>(count))};
    for (int y = 0; y < count; ++y) {
        std::memcpy(&pixels.values[static_cast<std::size_t>(y) * columns], row(first + y),
                    columns * sizeof(std::uint32_t));
    }
    return pixels;
}

// Expects packed rows, as readRows returns them, with this canvas's width and at least its height;
// the sizes are not checked.
void CairoCanvas::writePixels(const platform::Pixels& pixels) {
    cairo_surface_flush(surface());
    const auto columns = static_cast<std::size_t>(width());
    for (int y = 0; y < height(); ++y) {
        std::memcpy(row(y), &pixels.values[static_cast<std::size_t>(y) * columns], columns * sizeof(std::uint32_t));
    }
    // Tells Cairo that the memory has changed behind its back, so that it drops whatever it has
    // cached of the surface.
    cairo_surface_mark_dirty(surface());
}

void CairoCanvas::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

CairoImages::CairoImages(PangoText& text) : text_(text) {
#ifdef __GLIBC__
    // Left alone, the allocator returns each large image to the system, and taking the pages back for the next one
    // costs several times as much as drawing it.
    constexpr int MEGABYTE = 1 << 20;
    // Blocks under 32 MB now come from the heap and can be reused: an image of 1920 by 1080 takes
    // about 8.3 MB. The heap gives memory back only when more than 128 MB lies free at its top.
    // Both settings hold for the whole process.
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 128 * MEGABYTE);
#endif
}

}  // namespace velmora::desktop
