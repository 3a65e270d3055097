#pragma once

#include "model/ViewMapping.h"
#include "tools/Shapes.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// A line, box or ellipse being dragged in the expanded view: where its preview lies and which
// cells it paints. The preview and the release both ask here, so the preview shows exactly the
// cells that the release paints.
namespace shapes {

enum class Tool { Line, Box, Ellipse };

struct Drag {
    Tool tool = Tool::Line;
    bool filled = false;
    QPoint start;        // the press, in view pixels
    QPoint pointer;      // the latest move or the release, in view pixels
    bool square = false; // Shift held: lines at multiples of 45 degrees, squares and circles
};

// The cells the release paints. An ellipse narrower than one cell (w = 0) has none.
Spans dragCells(const Drag& drag, const ViewMapping& mapping);

// The view pixels that show the cells lying on the image: the interior of each cell, so the grid
// stays visible (at cellSize 1, the pixels the stretch gives each run).
std::vector<QRect> viewRects(const Spans& spans, const ViewMapping& mapping);
// The view pixels that viewRects covers, as one rectangle.
QRect viewBounds(const Spans& spans, const ViewMapping& mapping);

} // namespace shapes
