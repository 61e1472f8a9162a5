/*
 * Draws the embedded icon into a square image and returns its pixels. The SVG is parsed and loaded
 * as a symbol library, from which the symbol `icon` is created. Its direct children that are
 * shapes are painted in order; others are passed over.
 */
#include "backends/desktop/sdl/AppIcon.h"

#include "platform/display/Shape.h"
#include "platform/ports/XmlPort.h"
#include "platform/render/DrawingPainter.h"
#include "platform/symbols/SymbolSpace.h"

namespace velmora::desktop {
namespace {

constexpr int SIZE = 128;
constexpr std::string_view ICON_LIBRARY =
#include "embedded/icon.svg.inc"
    ;

}  // namespace

platform::Pixels paintAppIcon(const platform::Ports& ports) {
    platform::SymbolSpace symbols(ports.text);
    symbols.load(ports.xml.parse(ICON_LIBRARY), "icon.svg");
    const auto icon = symbols.create("icon");

    const auto image = ports.images.createImage(SIZE, SIZE);
    const platform::DrawingPainter painter{*image, {0, 0, SIZE, SIZE}, ports.images};
    for (const auto& child : icon->children()) {
        if (const auto shape = child->shared<platform::Shape>()) {
            // The matrix leads from the shape to the icon, whose space is that of the image.
            painter.paint(*shape->drawing(), shape->matrixToParent());
        }
    }
    return image->readPixels();
}

}  // namespace velmora::desktop
