#pragma once

#include "model/Colour.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

// What the view shows above its raster without changing any of its pixels: the shape previews
// (Line2, Shape1) and the area selection's marching rectangle (shRect).
struct Overlay {
    // The cells the release of a shape would paint, in `previewColour`.
    std::vector<QPoint> previewCells;
    Colour previewColour;
    // The marching rectangle in view coordinates, while it is shown; `marchPhase` offsets its
    // dashes.
    std::optional<QRect> shRect;
    int marchPhase = 0;

    // Strictly inside the shown marching rectangle.
    bool strictlyInsideShRect(QPoint p) const {
        return shRect && p.x() > shRect->left() && p.x() < shRect->left() + shRect->width() &&
               p.y() > shRect->top() && p.y() < shRect->top() + shRect->height();
    }
};
