#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/DrawingPainter.h"
#include "platform/render/PixelFilters.h"

namespace platform {
namespace {

constexpr Color BARS{0x0B1730};
constexpr Color PRESSED_SHADE{0x000000, 0.2};
/// The cache holds this many times the pixels of the stage: a scene, the window over it, and what moves in them.
constexpr double CACHED_STAGES = 7;
/// What a painting may read back of its images to learn where they are opaque: a twentieth of a phone's stage, which a
/// slow phone's browser reads in a few milliseconds, where a large image read whole would take several frames.
constexpr std::size_t PIXELS_READ_PER_PAINTING = 100000;
/// What a frame with time to spare paints of an image that is made ahead: a large one takes several frames.
constexpr std::size_t PIXELS_MADE_PER_SPARE_FRAME = 300000;
/// A painting that repaints more than this share of the stage leaves the frame no time to spare: what is done ahead,
/// reading images back and making those of what comes next, waits for a calmer one.
constexpr double BUSY_SHARE = 0.2;
/// How many times a change may be cut into pieces that are each hidden by one image.
constexpr int MAX_CUTS = 3;

/// Broad flat areas, such as a sky or a veil, are filled faster than their image is made; on some canvases, not faster
/// than it is blended, and they are filled only while their image waits its turn.
bool isPlain(const PaintItem& item) {
    constexpr double PLAIN_PIXELS_PER_FIGURE = 8000;
    const auto* drawing = std::get_if<const Drawing*>(&item.source);
    return drawing && item.area.area() > PLAIN_PIXELS_PER_FIGURE * static_cast<double>((*drawing)->weight());
}

bool isFiltered(const PaintItem& item) {
    return std::holds_alternative<std::shared_ptr<const FilteredGroup>>(item.source);
}

/// Whatever the canvas, such an item is blended from its image: filters, tints and translucency are made there.
bool isMadeInImage(const PaintItem& item) {
    return isFiltered(item) || item.alpha < 1 || item.tint || item.shaded;
}

/// Whether `area` runs the whole width or the whole height of `rect`, so that it may cut it in bands.
bool spans(const PixelRect& area, const PixelRect& rect) {
    const bool across = area.x <= rect.x && area.x + area.width >= rect.x + rect.width;
    const bool down = area.y <= rect.y && area.y + area.height >= rect.y + rect.height;
    return (across || down) && !area.intersected(rect).isEmpty();
}

/// A change that no one image hides may be cut where an opaque area spans it: above, within and below a band that
/// runs across it, or left of, within and right of one that runs down it. None when the band would be narrow.
std::vector<PixelRect> cutAlong(const PixelRect& rect, const PixelRect& opaque) {
    // Below that, what painting another piece costs outweighs the pixels that it spares.
    constexpr double LEAST_AREA = 128 * 128;
    constexpr double LEAST_SHARE = 0.1;
    const PixelRect band = rect.intersected(opaque);
    if (rect.area() < LEAST_AREA || band.area() < LEAST_SHARE * rect.area() || band == rect) return {};
    const int right = rect.x + rect.width;
    const int bottom = rect.y + rect.height;
    if (band.width == rect.width) {
        return {{rect.x, rect.y, rect.width, band.y - rect.y},
                band,
                {rect.x, band.y + band.height, rect.width, bottom - band.y - band.height}};
    }
    if (band.height == rect.height) {
        return {{rect.x, rect.y, band.x - rect.x, rect.height},
                band,
                {band.x + band.width, rect.y, right - band.x - band.width, rect.height}};
    }
    return {};
}

/// Paints the item's drawing or text as if the corner of its image lay at `corner`.
void paintVectors(const PaintItem& item, Point corner, const DrawingPainter& painter) {
    const Matrix matrix = Matrix::translation(corner.x, corner.y) * item.toImage;
    if (const auto* drawing = std::get_if<const Drawing*>(&item.source)) return painter.paint(**drawing, matrix);

    const TextField& field = *std::get<const TextField*>(item.source);
    painter.canvas.setTransform(matrix);
    for (const auto& line : field.layout().lines) {
        painter.canvas.drawText(line.text, line.font, field.format().color, line.origin);
    }
}

/// Narrows the canvas's clip for as long as it lives. `origin` is the point of the main canvas at its corner.
class ScopedClip {
public:
    ScopedClip(Canvas& canvas, const ClipChain* chain, Point origin) : canvas_(chain ? &canvas : nullptr) {
        if (!chain) return;
        canvas.save();
        canvas.setTransform(Matrix::translation(-origin.x, -origin.y));
        for (; chain; chain = chain->outer.get()) canvas.clip(chain->outline);
    }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() {
        if (canvas_) canvas_->restore();
    }

private:
    Canvas* canvas_;
};

}  // namespace

bool Renderer::hasPainted(const Canvas& canvas) const {
    return viewport_ && viewport_->canvas == PixelRect{0, 0, canvas.width(), canvas.height()};
}

std::vector<PixelRect> Renderer::paint(const DisplayObject& root, Canvas& canvas) {
    const bool fromScratch = !hasPainted(canvas);
    const Viewport viewport = Viewport::fitting(canvas.width(), canvas.height());
    viewport_ = viewport;
    const DisplayList list = buildDisplayList(root, viewport);
    madeImage_ = false;
    // The painting before tells: a change that repaints much goes on for a while, such as scenery flying in.
    cache_.allowReading(busy_ ? 0 : PIXELS_READ_PER_PAINTING);
    std::vector<PixelRect> rects =
        damage_.update(list, viewport.stage, [this](const PaintItem& item) { return opaqueArea(item); });
    reshaping_.update(list);

    if (fromScratch) {
        canvas.setTransform({});
        canvas.fill(Path::rectangle(viewport.canvas.toRect()), {BARS}, FillRule::NON_ZERO);
        repaint(viewport.stage, list, canvas);
        rects = {viewport.canvas};
    } else {
        for (const PixelRect& rect : rects) repaint(rect, list, canvas);
    }
    double painted = 0;
    for (const PixelRect& rect : rects) painted += rect.area();
    busyFrame_ = painted > BUSY_SHARE * viewport.stage.area();
    // One painted afresh, at the start or for a new size, is not part of a change that goes on.
    busy_ = busyFrame_ && !fromScratch;
    makeWaitingImage(list, viewport.stage);
    cache_.shrinkTo(static_cast<std::size_t>(CACHED_STAGES * std::max(viewport.stage.area(), 1e6)));
    return rects;
}

PixelRect Renderer::opaqueArea(const PaintItem& item) {
    // What a translucent or clipped item covers depends on more than its image.
    if (item.alpha < 1 || item.clip) return {};
    // A backdrop's vectors tell at once what reading its image would take many paintings to. Where they tell of only
    // a part, the image may show more, such as a sky with hills on it.
    constexpr double NEARLY_ALL = 0.9;
    if (item.drawnOpaque.area() >= NEARLY_ALL * item.area.area()) return item.drawnOpaque;
    const PixelRect inside = cache_.opaqueInterior(item.imageKey);
    const PixelRect read{item.area.x + inside.x, item.area.y + inside.y, inside.width, inside.height};
    return inside.area() > item.drawnOpaque.area() ? read : item.drawnOpaque;
}

void Renderer::repaint(const PixelRect& rect, const DisplayList& list, Canvas& canvas, int cuts) {
    // Nothing beneath the topmost item that hides all of the rectangle would show.
    const auto cover = std::find_if(list.rbegin(), list.rend(), [&](const PaintItem& item) {
        return item.area.contains(rect) && opaqueArea(item).contains(rect);
    });
    // An item above it may hide a band of the rectangle, such as the sky above the ground: the rectangle is then cut
    // there, and each piece painted from its own cover.
    for (auto above = list.rbegin(); cuts < MAX_CUTS && above != cover; ++above) {
        // Only what spans the rectangle is asked where it is opaque, since asking may read its image.
        if (!spans(above->area, rect)) continue;
        const std::vector<PixelRect> pieces = cutAlong(rect, opaqueArea(*above));
        for (const PixelRect& piece : pieces) {
            if (!piece.isEmpty()) repaint(piece, list, canvas, cuts + 1);
        }
        if (!pieces.empty()) return;
    }
    const auto first = cover == list.rend() ? list.begin() : std::prev(cover.base());
    const Path outline = Path::rectangle(rect.toRect());
    canvas.save();
    canvas.setTransform({});
    canvas.clip(outline);
    if (cover == list.rend()) canvas.fill(outline, {{Stage::BACKGROUND}}, FillRule::NON_ZERO);
    for (auto at = list.begin(); at != list.end(); ++at) {
        const PaintItem& item = *at;
        const Canvas* cached = cache_.find(item.imageKey);  // Whatever is on show must outlast what is not.
        if (at < first || item.visibleArea().intersected(rect).isEmpty()) continue;
        const ScopedClip clip(canvas, item.clip.get(), {});
        if (cached || needsImage(item)) {
            canvas.drawImage(imageOf(item), item.area.x, item.area.y, item.alpha);
        } else {
            paintVectors(item, item.area.corner(), {canvas, rect, images_});
        }
    }
    canvas.restore();
}

void Renderer::makeWaitingImage(const DisplayList& list, const PixelRect& stage) {
    // One a painting, and not in one that made others, such as a scene's first: their cost is spread over frames.
    if (madeImage_ || !images_.blendsBroadAreasFaster()) return;
    const auto waiting = std::find_if(list.begin(), list.end(), [&](const PaintItem& item) {
        return isPlain(item) && !reshaping_.affects(item) && !item.visibleArea().intersected(stage).isEmpty() &&
               !cache_.find(item.imageKey);
    });
    if (waiting != list.end()) imageOf(*waiting);
}

bool Renderer::needsImage(const PaintItem& item) const {
    return isMadeInImage(item) || (!isPlain(item) && !reshaping_.affects(item));
}

bool Renderer::hasImageWhenStill(const PaintItem& item) const {
    return isMadeInImage(item) || !isPlain(item) || images_.blendsBroadAreasFaster();
}

void Renderer::prepare(const std::shared_ptr<const DisplayObject>& upcoming) {
    if (!upcoming) preparing_ = {};
    // A frame that made images or repainted much has spent its time already.
    const bool madeImage = std::exchange(madeImage_, false);
    const bool busy = std::exchange(busyFrame_, false);
    if (madeImage || busy || !upcoming || !viewport_) return;
    if (preparing_.object != upcoming || preparing_.viewport != *viewport_) {
        preparing_ = {upcoming, *viewport_, buildDisplayList(*upcoming, *viewport_)};
    }
    for (; preparing_.next < preparing_.list.size(); ++preparing_.next, preparing_.image.reset()) {
        const PaintItem& item = preparing_.list[preparing_.next];
        if (item.visibleArea().intersected(viewport_->stage).isEmpty() || !hasImageWhenStill(item) ||
            cache_.find(item.imageKey)) {
            continue;
        }
        if (isFiltered(item)) {
            imageOf(item);  // A filter needs the whole image at once.
            madeImage_ = false;
        } else {
            makeNextRows(item);
        }
        return;
    }
}

void Renderer::makeNextRows(const PaintItem& item) {
    const int width = item.area.width;
    const int height = item.area.height;
    if (!preparing_.image) {
        preparing_.image = images_.createImage(width, height);
        preparing_.rowsMade = 0;
    }
    const int rows =
        std::clamp(static_cast<int>(PIXELS_MADE_PER_SPARE_FRAME) / std::max(width, 1), 1, height - preparing_.rowsMade);
    const PixelRect band{0, preparing_.rowsMade, width, rows};
    Canvas& image = *preparing_.image;
    image.save();
    image.setTransform({});
    image.clip(Path::rectangle(band.toRect()));
    paintVectors(item, {}, {image, band, images_});
    image.restore();
    preparing_.rowsMade += rows;
    if (preparing_.rowsMade >= height) keep(item, std::move(preparing_.image));
}

const Canvas& Renderer::imageOf(const PaintItem& item) {
    if (const Canvas* cached = cache_.find(item.imageKey)) return *cached;

    madeImage_ = true;
    auto image = images_.createImage(item.area.width, item.area.height);
    if (const auto* group = std::get_if<std::shared_ptr<const FilteredGroup>>(&item.source)) {
        rasterise(**group, item.area, *image);
    } else {
        paintVectors(item, {}, {*image, {0, 0, item.area.width, item.area.height}, images_});
    }
    return keep(item, std::move(image));
}

const Canvas& Renderer::keep(const PaintItem& item, std::unique_ptr<Canvas> image) {
    if (item.tint) image->tint({*item.tint});
    if (item.shaded) image->tint(PRESSED_SHADE);
    return cache_.add(item.imageKey, std::move(image));
}

void Renderer::rasterise(const FilteredGroup& group, const PixelRect& area, Canvas& image) {
    for (const PaintItem& item : group.items) {
        const ScopedClip clip(image, item.clip.get(), area.corner());
        image.drawImage(imageOf(item), item.area.x - area.x, item.area.y - area.y, item.alpha);
    }
    Pixels pixels = image.readPixels();
    if (group.colorMatrix) applyColorMatrix(pixels, *group.colorMatrix);
    if (group.glow) {
        makeHalo(pixels, group.radiusX, group.radiusY, group.glow->color, group.glow->strength);
    } else if (group.radiusX > 0 || group.radiusY > 0) {
        blur(pixels, group.radiusX, group.radiusY);
    }
    image.writePixels(pixels);
}

}  // namespace platform
