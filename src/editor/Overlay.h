#pragma once

#include "model/Colour.h"
#include "tools/Shapes.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

// What the view shows above its raster without changing any of its pixels: the shape previews
// (Line2, Shape1) and the area selection's marching rectangle (shRect).
struct Overlay {
    // The cells the release of a shape would paint, in `previewColour`. Each is drawn as a whole
    // cell, so the preview's outline is cellSize view pixels wide at every fit.
    shapes::Spans previewCells;
    Colour previewColour;
    // The geometry of the shown preview, in view pixels: the line Line2, or the box Shape1 (an
    // ellipse's bounding box).
    std::optional<QLine> Line2;
    std::optional<QRect> Shape1;
    // The marching rectangle in view coordinates, while it is shown; `marchPhase` (0 or 1)
    // chooses its dashes, dotted or dash-dot.
    std::optional<QRect> shRect;
    int marchPhase = 0;

    // Strictly inside the shown marching rectangle.
    bool strictlyInsideShRect(QPoint p) const {
        return shRect && p.x() > shRect->left() && p.x() < shRect->left() + shRect->width() &&
               p.y() > shRect->top() && p.y() < shRect->top() + shRect->height();
    }
};
