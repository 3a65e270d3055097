#pragma once

#include <QImage>

// Whole-image flips and quarter turns. Each returns a new Format_ARGB32 raster, alpha moved with
// its pixel, null when there
// is no memory for it, and leaves its argument alone; pixel (x, y) counts from the top left.
namespace transforms {

// Result (x, y) is source (W - 1 - x, y).
QImage flippedHorizontally(const QImage& image);
// Result (x, y) is source (x, H - 1 - y).
QImage flippedVertically(const QImage& image);
// Clockwise: result (x, y) is source (y, H - 1 - x); the result is H wide and W high.
QImage rotatedRight(const QImage& image);
// Counter-clockwise: result (x, y) is source (W - 1 - y, x); the result is H wide and W high.
QImage rotatedLeft(const QImage& image);

} // namespace transforms
