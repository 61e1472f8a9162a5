#pragma once

#include <emscripten/val.h>

#include "platform/ports/Canvas.h"

namespace velmora::web {

/// Paints on a Surface of page/surface.js.
class WebCanvas final : public platform::Canvas {
public:
    WebCanvas(emscripten::val surface, int width, int height);
    ~WebCanvas() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    /// Clears the surface.
    void resize(int width, int height);

    void save() override;
    void restore() override;
    void setTransform(const platform::Matrix& matrix) override;
    void clip(const platform::Path& path) override;

    void fill(const platform::Path& path, const platform::Paint& paint, platform::FillRule rule) override;
    void stroke(const platform::Path& path, const platform::Stroke& stroke) override;
    void drawText(std::string_view text, const platform::Font& font, platform::Color color,
                  platform::Point origin) override;

    void drawImage(const Canvas& image, int x, int y, double alpha) override;
    void tint(platform::Color color) override;

    platform::Pixels readRows(int first, int count) const override;
    void writePixels(const platform::Pixels& pixels) override;

private:
    void trace(const platform::Path& path);
    void usePaint(const platform::Paint& paint);

    emscripten::val surface_;
    int width_ = 0;
    int height_ = 0;
};

class WebImages final : public platform::ImagePort {
public:
    explicit WebImages(emscripten::val images) : images_(std::move(images)) {}

    std::unique_ptr<platform::Canvas> createImage(int width, int height) override;
    /// A browser drawing in software spends more on the figures of a scene's backdrop than on copying its pixels.
    bool blendsBroadAreasFaster() const override { return true; }
    /// There each image blended in a rectangle costs, with the processor slowed four times, some 45 µs besides its
    /// pixels, as much as blending fifteen thousand of them.
    double mergingAllowance() const override { return 1.6; }

private:
    emscripten::val images_;
};

}  // namespace velmora::web
