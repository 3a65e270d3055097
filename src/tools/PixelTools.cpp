#include "tools/PixelTools.h"

#include "model/Raster.h"

#include <cmath>
#include <cstdlib>

namespace pixeltools {

namespace {
// The repaint stretches w image pixels over w * cellSize + 1 view pixels: view pixel v shows
// image pixel v * w / (w * cellSize + 1). These are the first and last v showing `pixel`.
int firstViewPixel(int pixel, int w, int cellSize) {
    const qint64 span = qint64(w) * cellSize + 1;
    return int((qint64(pixel) * span + w - 1) / w);
}
} // namespace

std::optional<QPoint> cellUnderPointer(int x, int y, int cellSize, QSize image) {
    if (x < 0 || y < 0)
        return std::nullopt;
    if (cellSize <= 1) {
        if (x > image.width() || y > image.height())
            return std::nullopt;
        return QPoint(int(qint64(x) * image.width() / (image.width() + 1)),
                      int(qint64(y) * image.height() / (image.height() + 1)));
    }
    const int c = x / cellSize;
    const int r = y / cellSize;
    if (x == c * cellSize || y == r * cellSize || c >= image.width() || r >= image.height())
        return std::nullopt;
    return QPoint(c, r);
}

QRect cellViewRect(QPoint cell, int cellSize, QSize image) {
    if (cellSize > 1)
        return {cell.x() * cellSize + 1, cell.y() * cellSize + 1, cellSize - 1, cellSize - 1};
    const int left = firstViewPixel(cell.x(), image.width(), 1);
    const int top = firstViewPixel(cell.y(), image.height(), 1);
    return QRect(QPoint(left, top), QPoint(firstViewPixel(cell.x() + 1, image.width(), 1) - 1,
                                           firstViewPixel(cell.y() + 1, image.height(), 1) - 1));
}

std::vector<QPoint> cellsBetween(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    std::vector<QPoint> cells;
    cells.reserve(std::size_t(std::max(dx, -dy) + 1));
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        cells.push_back(p);
        if (p == to)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    return cells;
}

QRect paintCells(QImage& view, QImage& work, const std::vector<QPoint>& cells, int cellSize,
                 Colour colour) {
    QRect changed;
    const QRect image = work.rect();
    for (const QPoint& cell : cells) {
        if (!image.contains(cell))
            continue;
        raster::set(work, cell.x(), cell.y(), colour);
        const QRect rect = cellViewRect(cell, cellSize, image.size()).intersected(view.rect());
        raster::fill(view, rect, colour);
        changed |= rect;
    }
    return changed;
}

int statusCell(int v, int cellSize) {
    const int cell = int(std::floor(double(v - 1) / cellSize)) + 1;
    return cell == 0 ? 1 : cell;
}

QString positionCaption(int x, int y, int cellSize) {
    return QStringLiteral("X= %1, Y= %2").arg(statusCell(x, cellSize)).arg(statusCell(y, cellSize));
}

} // namespace pixeltools
