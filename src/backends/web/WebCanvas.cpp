/*
 * Draws by sending each operation to a script object that stands for one canvas. A shape takes
 * several calls: trace() sends the path, usePaint() sets the colour or gradient, and only then
 * does fill or stroke draw, so the script carries state from one call to the next. Arrays cross as
 * views of the program's memory instead of copies. Pixels are converted on the way in and out,
 * because the two sides store them differently.
 */
#include "backends/web/WebCanvas.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora::web {
namespace {

using emscripten::val;
using platform::Pixels;

/// A window on the program's memory: the script must use it before it returns.
template <class Number>
val viewOf(const void* numbers, std::size_t count) {
    return val(emscripten::typed_memory_view(count, static_cast<const Number*>(numbers)));
}

val viewOf(const std::vector<double>& numbers) {
    return viewOf<double>(numbers.data(), numbers.size());
}

val bytesOf(const std::vector<std::uint32_t>& pixels) {
    // The count is in bytes, four for each pixel.
    return viewOf<std::uint8_t>(pixels.data(), pixels.size() * sizeof(std::uint32_t));
}

/// Browsers keep a pixel as the bytes red, green, blue, alpha, not premultiplied; so red and blue change places too.
template <class Scale>
std::uint32_t convert(std::uint32_t pixel, Scale scale) {
    const std::uint32_t alpha = pixel >> 24;
    // With no alpha there is no colour to recover, and toBrowser would divide by zero.
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) {
        const std::uint32_t value = pixel >> shift & 0xFF;
        // At full alpha both scales would give back the same value, so the arithmetic is spared.
        return alpha == 0xFF ? value : scale(value, alpha);
    };
    // Swaps the lowest and the third byte: opaque red is 0xFF0000FF as read from the browser and
    // becomes 0xFFFF0000. The same swap serves both directions.
    return alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
}

std::uint32_t fromBrowser(std::uint32_t pixel) {
    // Multiplies by alpha, rounding to the nearest: 200 at alpha 128 becomes 100.
    return convert(pixel, [](std::uint32_t value, std::uint32_t alpha) { return (value * alpha + 127) / 255; });
}

std::uint32_t toBrowser(std::uint32_t pixel) {
    return convert(pixel, [](std::uint32_t value, std::uint32_t alpha) {
        // Divides by alpha again: 100 at alpha 128 gives 199, so a round trip can be off by a
        // little. The limit catches a channel greater than its alpha, such as 130 at 128, which
        // would give 259 and spill into the next channel.
        return std::min((value * 255 + alpha / 2) / alpha, 255U);
    });
}

/// A canvas cannot transform a stroke's gradient without its pen. A linear gradient comes out exact; a radial one
/// stays round.
platform::Paint inPathCoordinates(const platform::Paint& paint) {
    // A plain colour has nothing to transform, and a matrix without an inverse cannot be worked
    // into the points; either way the paint stays as it is.
    const auto inverse = paint.gradient ? paint.gradient->matrix.inverse() : std::nullopt;
    if (!inverse) return paint;

    platform::Gradient gradient = *paint.gradient;
    // Takes the matrix out and leaves the default one, since the points below absorb its effect
    // and it must not be applied twice.
    const platform::Matrix matrix = std::exchange(gradient.matrix, {});
    // Has to be taken before the points are overwritten.
    const platform::Point axis = gradient.to - gradient.from;
    gradient.from = matrix.map(gradient.from);
    if (gradient.radial) {
        gradient.to = matrix.map(gradient.to);
        // A circle cannot become an ellipse here, so the radius grows by the average scale.
        gradient.radius *= matrix.meanScale();
    } else {
        // The direction across the lines of equal colour, once these are transformed.
        const platform::Point across{inverse->a * axis.x + inverse->b * axis.y,
                                     inverse->c * axis.x + inverse->d * axis.y};
        // Sets the length so that the last colour falls where the transformed end line lies. With
        // x stretched by 2 and an axis of (10, 0), across is (5, 0), the ratio 2 and its square 4,
        // which gives (20, 0).
        const double ratio = distance({}, axis) / distance({}, across);
        gradient.to = gradient.from + across * (ratio * ratio);
    }
    return {.gradient = std::make_shared<platform::Gradient>(std::move(gradient))};
}

}  // namespace

WebCanvas::WebCanvas(val surface, int width, int height) : surface_(std::move(surface)) {
    resize(width, height);
}

WebCanvas::~WebCanvas() {
    // Phones limit the memory of canvases, and count those that merely wait for the garbage collector.
    resize(0, 0);
}

void WebCanvas::resize(int width, int height) {
    // Remembered because readRows needs the width to size its buffer.
    width_ = width;
    height_ = height;
    surface_.call<void>("resize", width, height);
}

void WebCanvas::save() {
    surface_.call<void>("save");
}

void WebCanvas::restore() {
    surface_.call<void>("restore");
}

void WebCanvas::setTransform(const platform::Matrix& m) {
    surface_.call<void>("setTransform", m.a, m.b, m.c, m.d, m.tx, m.ty);
}

void WebCanvas::clip(const platform::Path& path) {
    trace(path);
    surface_.call<void>("clip");
}

void WebCanvas::fill(const platform::Path& path, const platform::Paint& paint, platform::FillRule rule) {
    trace(path);
    usePaint(paint);
    surface_.call<void>("fill", rule == platform::FillRule::EVEN_ODD);
}

void WebCanvas::stroke(const platform::Path& path, const platform::Stroke& stroke) {
    // Written this way round so that NaN is refused along with zero and negative widths.
    if (!(stroke.width > 0)) return;
    trace(path);
    usePaint(inPathCoordinates(stroke.paint));
    // Cap and join travel as plain numbers, so the script depends on the order of those enums.
    surface_.call<void>("stroke", stroke.width, static_cast<int>(stroke.cap), static_cast<int>(stroke.join),
                        platform::Stroke::MITER_LIMIT, viewOf(stroke.dashes));
}

void WebCanvas::drawText(std::string_view text, const platform::Font& font, platform::Color color,
                         platform::Point origin) {
    usePaint({color});
    surface_.call<void>("drawText", std::string(text), font.size, font.weight, font.letterSpacing, origin.x, origin.y);
}

void WebCanvas::drawImage(const Canvas& image, int x, int y, double alpha) {
    // The other image must be a WebCanvas too, as the cast is not checked.
    surface_.call<void>("drawImage", static_cast<const WebCanvas&>(image).surface_, x, y, alpha);
}

void WebCanvas::tint(platform::Color color) {
    usePaint({color});
    surface_.call<void>("tint");
}

Pixels WebCanvas::readRows(int first, int count) const {
    Pixels pixels{width_, count, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * count)};
    // The script writes straight into the vector through the view, so it must be done when the
    // call returns.
    surface_.call<void>("readRows", first, count, bytesOf(pixels.values));
    for (std::uint32_t& pixel : pixels.values) pixel = fromBrowser(pixel);
    return pixels;
}

void WebCanvas::writePixels(const Pixels& pixels) {
    // Converts a copy, because the caller's pixels must stay as they are.
    std::vector<std::uint32_t> values = pixels.values;
    for (std::uint32_t& pixel : values) pixel = toBrowser(pixel);
    surface_.call<void>("writePixels", bytesOf(values));
}

void WebCanvas::trace(const platform::Path& path) {
    // Points are passed as one flat run of numbers, x and y in turn, so 3 points are read as 6
    // doubles. A further member or padding in Point would shift them all.
    static_assert(sizeof(platform::Point) == 2 * sizeof(double));
    surface_.call<void>("trace", viewOf<std::uint8_t>(path.verbs().data(), path.verbs().size()),
                        viewOf<double>(path.points().data(), 2 * path.points().size()));
}

void WebCanvas::usePaint(const platform::Paint& paint) {
    if (!paint.gradient) return surface_.call<void>("useColor", paint.color.rgb, paint.color.alpha);

    const platform::Gradient& gradient = *paint.gradient;
    const platform::Matrix& m = gradient.matrix;
    // These vectors must live until the call is over, as the script sees only views of them.
    const std::vector<double> geometry{gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y, gradient.radius};
    const std::vector<double> matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    std::vector<double> stops;
    for (const auto& stop : gradient.stops) {
        // Three numbers for each stop, so two stops make six; the script has to read them in this
        // order.
        stops.insert(stops.end(), {stop.offset, static_cast<double>(stop.color.rgb), stop.color.alpha});
    }
    surface_.call<void>("useGradient", gradient.radial, viewOf(geometry), viewOf(matrix), viewOf(stops));
}

std::unique_ptr<platform::Canvas> WebImages::createImage(int width, int height) {
    // A size of zero or less becomes 1, so an image always has at least one pixel.
    return std::make_unique<WebCanvas>(images_.call<val>("create"), std::max(width, 1), std::max(height, 1));
}

}  // namespace velmora::web
