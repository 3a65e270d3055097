/*
 * Helpers for the pencil and eraser: a Bresenham walk gives the cells between two pointer
 * positions, those cells are written on the work image, and view coordinates are turned into the
 * 1-based column and row of the status line.
 */
#include "tools/PixelTools.h"

#include <cmath>
#include <cstdlib>

namespace pixeltools {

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
        // The error term holds dx + dy with dy negative; twice the error compared with dy and dx
        // decides a step in x, in y or both, the last giving a diagonal neighbour.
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

QRect paintCells(QImage& work, const std::vector<QPoint>& cells, QRgb pixel) {
    QRect changed;
    const QRect image = work.rect();
    for (const QPoint& cell : cells) {
        if (!image.contains(cell))
            continue;
        // The QRgb is written straight into the row, so the work image must hold 32-bit pixels.
        reinterpret_cast<QRgb*>(work.scanLine(cell.y()))[cell.x()] = pixel;
        changed |= QRect(cell, QSize(1, 1));
    }
    return changed;
}

int statusCell(int v, int cellSize) {
    // With cellSize 8: v = 8 gives floor(7 / 8) + 1 = 1 and v = 9 gives 2; v = 0 gives 0, which is
    // raised to 1.
    const int cell = int(std::floor(double(v - 1) / cellSize)) + 1;
    return cell == 0 ? 1 : cell;
}

QString positionCaption(int x, int y, int cellSize) {
    return QStringLiteral("X= %1, Y= %2").arg(statusCell(x, cellSize)).arg(statusCell(y, cellSize));
}

} // namespace pixeltools
