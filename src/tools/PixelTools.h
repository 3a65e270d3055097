#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

// The pencil and eraser over the work image.
namespace pixeltools {

// Every cell on the straight segment from `from` to `to`, both included, each a 4- or
// 8-neighbour of the one before.
std::vector<QPoint> cellsBetween(QPoint from, QPoint to);

// Sets the cells (those outside the work image are skipped) to `pixel`: an opaque colour for the
// pencil, a transparent pixel for the eraser. Returns the bounding rectangle of the cells that were
// painted.
QRect paintCells(QImage& work, const std::vector<QPoint>& cells, QRgb pixel);

// The status line's column or row for view coordinate v: the cell a grid pixel closes counts.
int statusCell(int v, int cellSize);
QString positionCaption(int x, int y, int cellSize);

} // namespace pixeltools
