#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

// The pencil and eraser over the view raster (cellSize screen pixels per image pixel, a grid line
// in each cell's first column and row) and the work image it magnifies.
namespace pixeltools {

// The cell whose interior strictly contains view position (x, y), within an image of the given
// size. A position on a grid line, or off the image, has none. Without a grid (cellSize 1) the
// cell is the image pixel the view shows there.
std::optional<QPoint> cellUnderPointer(int x, int y, int cellSize, QSize image);

// The view pixels that show a cell's colour: the interior, or at cellSize 1 the pixels the
// stretch of the repaint gives to that image pixel.
QRect cellViewRect(QPoint cell, int cellSize, QSize image);

// Every cell on the straight segment from `from` to `to`, both included, each a 4- or
// 8-neighbour of the one before.
std::vector<QPoint> cellsBetween(QPoint from, QPoint to);

// Paints the cells (those outside the work image are skipped) in `colour` into the work image
// and the view. Returns the view rectangle that changed.
QRect paintCells(QImage& view, QImage& work, const std::vector<QPoint>& cells, int cellSize,
                 Colour colour);

// The status line's column or row for view coordinate v: the cell a grid pixel closes counts.
int statusCell(int v, int cellSize);
QString positionCaption(int x, int y, int cellSize);

} // namespace pixeltools
