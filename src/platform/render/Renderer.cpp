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

void paintText(const TextField& field, const Matrix& matrix, Canvas& image) {
    image.setTransform(matrix);
    for (const auto& line : field.layout().lines)
        image.drawText(line.text, line.font, field.format().color, line.origin);
}

}  // namespace

bool Renderer::hasPainted(const Canvas& canvas) const {
    return viewport_ && viewport_->canvas == PixelRect{0, 0, canvas.width(), canvas.height()};
}

std::vector<PixelRect> Renderer::paint(const DisplayObject& root, Canvas& canvas) {
    const bool fromScratch = !hasPainted(canvas);
    const Viewport viewport = Viewport::fitting(canvas.width(), canvas.height());
    viewport_ = viewport;
    const DisplayList list = buildDisplayList(root, viewport);
    std::vector<PixelRect> rects = damage_.update(list, viewport.stage);

    if (fromScratch) {
        canvas.setTransform({});
        canvas.fill(Path::rectangle(viewport.canvas.toRect()), {BARS}, FillRule::NON_ZERO);
        repaint(viewport.stage, list, canvas);
        rects = {viewport.canvas};
    } else {
        for (const PixelRect& rect : rects) repaint(rect, list, canvas);
    }
    cache_.shrinkTo(static_cast<std::size_t>(CACHED_STAGES * std::max(viewport.stage.area(), 1e6)));
    return rects;
}

void Renderer::repaint(const PixelRect& rect, const DisplayList& list, Canvas& canvas) {
    const Path outline = Path::rectangle(rect.toRect());
    canvas.save();
    canvas.setTransform({});
    canvas.clip(outline);
    canvas.fill(outline, {{Stage::BACKGROUND}}, FillRule::NON_ZERO);
    for (const PaintItem& item : list) {
        if (item.visibleArea().intersected(rect).isEmpty()) {
            cache_.find(item.imageKey);  // It is on show, so it must outlast images that are not.
        } else {
            blend(item, {}, canvas);
        }
    }
    canvas.restore();
}

void Renderer::blend(const PaintItem& item, const PixelRect& frame, Canvas& canvas) {
    const Canvas& image = imageOf(item);
    if (item.clip) {
        canvas.save();
        canvas.setTransform(Matrix::translation(-frame.x, -frame.y));
        for (const ClipChain* link = item.clip.get(); link; link = link->outer.get()) canvas.clip(link->outline);
    }
    canvas.drawImage(image, item.area.x - frame.x, item.area.y - frame.y, item.alpha);
    if (item.clip) canvas.restore();
}

const Canvas& Renderer::imageOf(const PaintItem& item) {
    if (const Canvas* cached = cache_.find(item.imageKey)) return *cached;

    auto image = images_.createImage(item.area.width, item.area.height);
    if (const auto* drawing = std::get_if<const Drawing*>(&item.source)) {
        paintDrawing(**drawing, item.toImage, *image, images_);
    } else if (const auto* field = std::get_if<const TextField*>(&item.source)) {
        paintText(**field, item.toImage, *image);
    } else {
        rasterise(*std::get<std::shared_ptr<const FilteredGroup>>(item.source), item.area, *image);
    }
    if (item.tint) image->tint({*item.tint});
    if (item.shaded) image->tint(PRESSED_SHADE);
    return cache_.add(item.imageKey, std::move(image));
}

void Renderer::rasterise(const FilteredGroup& group, const PixelRect& area, Canvas& image) {
    for (const PaintItem& item : group.items) blend(item, area, image);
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
