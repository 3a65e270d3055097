#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// How the expanded view shows an image: cellSize screen pixels per image pixel, with a one-pixel
// grid line in each cell's first column and row. Without a grid (cellSize 1) the repaint
// stretches w image pixels over w + 1 view pixels. Every conversion between view positions and
// image cells goes through here.
struct ViewMapping {
    int cellSize = 10;
    QSize image;

    // The image pixel that view pixel v shows along an axis of `length` image pixels.
    int shownPixel(int v, int length) const {
        return int(qint64(v) * length / (qint64(length) * cellSize + 1));
    }

    // The cell whose interior strictly contains view position p. A position on a grid line, or
    // off the image, has none. Without a grid the cell is the pixel the view shows there.
    std::optional<QPoint> cellAt(QPoint p) const {
        if (p.x() < 0 || p.y() < 0)
            return std::nullopt;
        if (cellSize <= 1) {
            if (p.x() > image.width() || p.y() > image.height())
                return std::nullopt;
            return QPoint(shownPixel(p.x(), image.width()), shownPixel(p.y(), image.height()));
        }
        const int c = p.x() / cellSize;
        const int r = p.y() / cellSize;
        if (p.x() == c * cellSize || p.y() == r * cellSize || c >= image.width() ||
            r >= image.height())
            return std::nullopt;
        return QPoint(c, r);
    }

    // The cell under view position p counted as the plain quotient, grid lines included: the
    // cell a grid pixel opens.
    QPoint cellFloor(QPoint p) const { return {p.x() / cellSize, p.y() / cellSize}; }

    // The view pixels that show the colours of a block of cells: the interiors with the grid
    // lines between them, or at cellSize 1 the pixels the stretch gives to those image pixels.
    QRect viewRect(const QRect& cells) const {
        if (cells.isEmpty())
            return {};
        if (cellSize > 1)
            return {cells.left() * cellSize + 1, cells.top() * cellSize + 1,
                    cells.width() * cellSize - 1, cells.height() * cellSize - 1};
        return QRect(QPoint(firstViewPixel(cells.left(), image.width()),
                            firstViewPixel(cells.top(), image.height())),
                     QPoint(firstViewPixel(cells.right() + 1, image.width()) - 1,
                            firstViewPixel(cells.bottom() + 1, image.height()) - 1));
    }
    QRect viewRect(QPoint cell) const { return viewRect(QRect(cell, QSize(1, 1))); }

    // The view's size for the whole image: every cell and the closing grid line.
    QSize viewSize() const { return {image.width() * cellSize + 1, image.height() * cellSize + 1}; }

private:
    // The first view pixel that shows image pixel `pixel` at cellSize 1.
    int firstViewPixel(int pixel, int length) const {
        const qint64 span = qint64(length) * cellSize + 1;
        return int((qint64(pixel) * span + length - 1) / length);
    }
};
