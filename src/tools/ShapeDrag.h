#pragma once

#include "tools/Shapes.h"

#include <QLine>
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

// The image cell of a view position: truncated toward zero, as the release takes it.
QPoint cellOfView(QPoint view, int cellSize);

// The preview line Line2, from the press to the pointer (or its snapped end), in view pixels.
QLine line2(const Drag& drag, int cellSize);
// The preview shape Shape1 in view pixels. A box runs from the press to the pointer; an ellipse
// is centred on the press, with the pointer on its bounding box.
QRect shape1(const Drag& drag, int cellSize);
// The cells the release paints. An ellipse narrower than one cell (w = 0) has none.
Spans dragCells(const Drag& drag, int cellSize);

// The view pixels that show the cells lying on an image of the given size: the interior of each
// cell, so the grid stays visible (at cellSize 1, the pixels the stretch gives each run).
std::vector<QRect> viewRects(const Spans& spans, int cellSize, QSize image);

} // namespace shapes
