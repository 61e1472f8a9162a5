/*
 * Draws a vector figure and its nested parts, with paint and paintFigure calling each other down
 * the tree. Figures without ink, outside the wanted area or with a matrix that cannot be inverted
 * are skipped. Opacity goes into the figure's own paint where that is enough, and otherwise into
 * one blend of a temporary sheet painted at full strength.
 */
#include "platform/render/DrawingPainter.h"

namespace platform {
namespace {

/// Paints the figure's content; `opacity` thins its own fill and stroke.
void paintFigure(const Figure& figure, const Matrix& matrix, double opacity, const DrawingPainter& painter) {
    Canvas& canvas = painter.canvas;
    if (figure.clip) canvas.save();
    if (figure.clip || !figure.path.isEmpty()) canvas.setTransform(matrix);
    if (figure.clip) canvas.clip(*figure.clip);
    if (auto fill = figure.fill; fill && !figure.path.isEmpty()) {
        fill->color.alpha *= opacity;
        canvas.fill(figure.path, *fill, figure.fillRule);
    }
    if (auto stroke = figure.stroke; stroke && !figure.path.isEmpty()) {
        stroke->paint.color.alpha *= opacity;
        canvas.stroke(figure.path, *stroke);
    }
    // Parts are handed no opacity: a figure that has any fails isOneCoat, so it never arrives here
    // with less than 1.
    for (const DrawingPtr& part : figure.parts) painter.paint(*part, matrix);
    if (figure.clip) canvas.restore();
}

/// Whether the figure is a single coat of one colour, which can be thinned without overlaps showing through.
bool isOneCoat(const Figure& figure) {
    if (!figure.parts.empty() || figure.fill.has_value() == figure.stroke.has_value()) return false;
    return !(figure.fill ? *figure.fill : figure.stroke->paint).gradient;
}

}  // namespace

void DrawingPainter::paint(const Drawing& drawing, const Matrix& matrix) const {
    if (drawing.inkBounds().isEmpty()) return;
    const Figure& figure = drawing.figure();
    const Matrix placed = matrix * figure.matrix;
    // The ink bounds already include the figure's own matrix, so they are mapped by `matrix`, not
    // by `placed`.
    const PixelRect area = PixelRect::around(matrix.map(drawing.inkBounds()).inflated(1, 1)).intersected(wanted);
    if (area.isEmpty() || !placed.inverse()) return;

    if (figure.opacity >= 1 || isOneCoat(figure)) {
        paintFigure(figure, placed, figure.opacity, *this);
        return;
    }
    const auto sheet = images.createImage(area.width, area.height);
    // With the area's corner at (30, 40), canvas point (35, 42) lands at (5, 2) on the sheet.
    paintFigure(figure, Matrix::translation(-area.x, -area.y) * placed, 1,
                {*sheet, {0, 0, area.width, area.height}, images});
    canvas.drawImage(*sheet, area.x, area.y, figure.opacity);
}

}  // namespace platform
