#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// The cells of the line, box and ellipse tools, in whole image pixels. Each shape is a list of
// runs on the scan lines, so that painting it touches each row once and a preview can show
// exactly the cells the release will paint. Everything here is integer arithmetic: the same
// shape gives the same cells on every machine.
namespace shapes {

// The cells left..right (both included) of row y.
struct Span {
    int y = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const Span&, const Span&) = default;
};
using Spans = std::vector<Span>;

// The one-cell line from `from` to `to`, both ends included (Bresenham).
Spans lineCells(QPoint from, QPoint to);

// The box with corners a and b in either order, edges included: its one-cell outline, or all of
// it when filled.
Spans boxCells(QPoint a, QPoint b, bool filled);

// The ellipse centred on the cell `centre` with semi-axes width / 2 across and height / 2 down
// (so a semi-axis may end in .5). Its cells never leave centre ± semi-axes, and it is symmetric
// in both axes. The outline is the one-cell border of the filled shape; filled, it is every cell
// of the shape. A zero width gives a vertical line of height + 1 cells, rounded down to odd;
// zero height likewise a horizontal one; both zero the centre alone.
Spans ellipseCells(QPoint centre, int width, int height, bool filled);

// The smallest rectangle holding every cell; empty for no cells.
QRect bounds(const Spans& spans);

// Sets every cell that lies on the image to `pixel`. Returns the rectangle of the cells written
// (clipped to the image).
QRect paintSpans(QImage& image, const Spans& spans, QRgb pixel);

// Shift held while dragging. Each takes the fixed point of the drag and the pointer, and gives
// the point to use in place of the pointer.
// The line's end: the nearest direction that is a multiple of 45 degrees, at the length of the
// pointer projected on it.
QPoint snapTo45Degrees(QPoint from, QPoint to);
// The corner of a square (the box), or of the square bounding box (the ellipse): both sides as
// long as the longer one of the drag, towards the pointer.
QPoint snapToSquare(QPoint from, QPoint to);

} // namespace shapes
