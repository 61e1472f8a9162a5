/*
 * Draws through Cairo into an image surface held in memory, either one the canvas makes or one it
 * is handed. The canvas owns that surface and a drawing context, while text goes through a
 * `PangoText` that it merely refers to. `CairoImages` hands the same `PangoText` to each canvas it
 * creates, so that object must outlive the factory and its canvases.
 */
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "backends/desktop/ports/Owned.h"
#include "platform/ports/Canvas.h"

namespace velmora::desktop {

class PangoText;

/// A canvas on an image surface of Cairo.
class CairoCanvas final : public platform::Canvas {
public:
    using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

    /// A transparent image.
    CairoCanvas(PangoText& text, int width, int height);
    /// Paints on an image surface, such as one laid over a window's pixels.
    CairoCanvas(PangoText& text, Surface surface);

    // The size is asked of the surface and not stored, so it cannot drift from the pixels. Cairo
    // answers 0 for a surface that is not an image.
    int width() const override { return cairo_image_surface_get_width(surface_.get()); }
    int height() const override { return cairo_image_surface_get_height(surface_.get()); }
    void save() override { cairo_save(cairo_.get()); }
    void restore() override { cairo_restore(cairo_.get()); }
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

    // The surface is lent: the canvas still releases it, so a caller must neither destroy it nor
    // keep it longer than the canvas.
    cairo_surface_t* surface() const { return surface_.get(); }
    /// Throws when the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    void trace(const platform::Path& path);
    void setSource(const platform::Paint& paint);
    unsigned char* row(int y) const;

    PangoText& text_;
    Surface surface_;
    // Declared after the surface, so that the context is destroyed first.
    Owned<cairo_t, cairo_destroy> cairo_;
};

/// Makes Cairo images.
class CairoImages final : public platform::ImagePort {
public:
    explicit CairoImages(PangoText& text);

    std::unique_ptr<platform::Canvas> createImage(int width, int height) override {
        return std::make_unique<CairoCanvas>(text_, width, height);
    }

private:
    PangoText& text_;
};

}  // namespace velmora::desktop
