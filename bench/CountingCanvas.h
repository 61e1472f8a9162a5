#pragma once

#include <memory>
#include <vector>

#include "platform/ports/Canvas.h"

namespace velmora::bench {

/// Passes everything on to a canvas, and adds up the pixels that each figure and image covers inside the clip: a
/// measure of painting that does not depend on how busy the machine is.
class CountingCanvas final : public platform::Canvas {
public:
    CountingCanvas(std::unique_ptr<platform::Canvas> canvas, double& covered)
        : owned_(std::move(canvas)), canvas_(*owned_), covered_(covered) {}

    int width() const override { return canvas_.width(); }
    int height() const override { return canvas_.height(); }
    void save() override;
    void restore() override;
    void setTransform(const platform::Matrix& matrix) override;
    void clip(const platform::Path& path) override;
    void fill(const platform::Path& path, const platform::Paint& paint, platform::FillRule rule) override;
    void stroke(const platform::Path& path, const platform::Stroke& stroke) override;
    void drawText(std::string_view text, const platform::Font& font, platform::Color color,
                  platform::Point origin) override;
    void drawImage(const platform::Canvas& image, int x, int y, double alpha) override;
    void tint(platform::Color color) override;
    platform::Pixels readRows(int first, int count) const override { return canvas_.readRows(first, count); }
    void writePixels(const platform::Pixels& pixels) override { canvas_.writePixels(pixels); }

private:
    struct State {
        platform::Matrix matrix;
        platform::Rect clip;
    };
    void cover(const platform::Rect& onCanvas);

    std::unique_ptr<platform::Canvas> owned_;
    platform::Canvas& canvas_;
    double& covered_;
    State state_{{}, {0, 0, 1e9, 1e9}};
    std::vector<State> saved_;
};

/// Makes counting images, and keeps the count of all that is painted on them.
class CountingImages final : public platform::ImagePort {
public:
    explicit CountingImages(platform::ImagePort& images) : images_(images) {}

    std::unique_ptr<platform::Canvas> createImage(int width, int height) override {
        return std::make_unique<CountingCanvas>(images_.createImage(width, height), covered);
    }
    bool blendsBroadAreasFaster() const override { return images_.blendsBroadAreasFaster(); }

    double covered = 0;

private:
    platform::ImagePort& images_;
};

}  // namespace velmora::bench
