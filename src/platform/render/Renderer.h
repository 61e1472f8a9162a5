#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Damage.h"
#include "platform/render/DisplayList.h"
#include "platform/render/ImageCache.h"
#include "platform/render/Reshaping.h"

namespace platform {

/// Paints the display tree mostly by blending cached images, and only where it has changed.
class Renderer {
public:
    explicit Renderer(ImagePort& images) : images_(images), damage_(images.mergingAllowance()) {}

    /// Answers the parts of the canvas that it painted.
    std::vector<PixelRect> paint(const DisplayObject& root, Canvas& canvas);

    /// Makes one of the images that `upcoming`, which is not on show, will need there, unless the painting of this
    /// frame made some. To be called once a frame, after painting; null forgets the last one.
    void prepare(const std::shared_ptr<const DisplayObject>& upcoming);

    /// Whether the last painting was on a canvas of this size.
    bool hasPainted(const Canvas& canvas) const;
    void forgetCanvas() { viewport_.reset(); }

private:
    /// The images of an object that will soon be on show, made one a frame.
    struct Preparation {
        std::shared_ptr<const DisplayObject> object;  ///< Kept alive, since the list points into it.
        Viewport viewport;
        DisplayList list;
        std::size_t next = 0;           ///< The first item of the list that may still lack its image.
        std::unique_ptr<Canvas> image;  ///< That item's image, made down to `rowsMade` and not yet kept.
        int rowsMade = 0;
    };

    /// `cuts`: how many times the rectangle has already been cut from a larger one.
    void repaint(const PixelRect& rect, const DisplayList& list, Canvas& canvas, int cuts = 0);
    /// A rectangle of the canvas that the item covers with opaque pixels, or none.
    PixelRect opaqueArea(const PaintItem& item);
    /// Makes the image of one broad flat area on show that has none yet, if there is one and the canvas gains by it.
    void makeWaitingImage(const DisplayList& list, const PixelRect& stage);
    /// When not, it is painted straight from its vectors.
    bool needsImage(const PaintItem& item) const;
    /// Whether an item that stands still on show is blended from its image, once that is made.
    bool hasImageWhenStill(const PaintItem& item) const;
    const Canvas& imageOf(const PaintItem& item);
    /// Paints the next rows of the image that the preparation makes, and keeps it once it is whole.
    void makeNextRows(const PaintItem& item);
    const Canvas& keep(const PaintItem& item, std::unique_ptr<Canvas> image);
    void rasterise(const FilteredGroup& group, const PixelRect& area, Canvas& image);

    ImagePort& images_;
    ImageCache cache_;
    Damage damage_;
    Reshaping reshaping_;
    std::optional<Viewport> viewport_;
    Preparation preparing_;
    bool madeImage_ = false;  ///< In the painting under way, or in that of this frame.
    bool busy_ = false;       ///< Whether the last painting repainted too much to leave time for work ahead.
    bool busyFrame_ = false;  ///< Whether the painting of this frame did.
};

}  // namespace platform
