#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// How the expanded view shows an image: cellSize screen pixels per image pixel, with a one-pixel
// grid line in each cell's first column and row. Without a grid (cellSize 1) the repaint
// stretches w image pixels over w + 1 view pixels. Every conversion between view positions and
// image cells goes through here.
//
// The view may be larger than the room it is shown in: then only a part is visible, `scroll`
// being the view position at the visible part's top-left corner. The pointer reports positions
// in the visible part; viewPoint turns them into view positions, which every other function here
// takes and returns.
struct ViewMapping {
    int cellSize = 10;
    QSize image;
    QPoint scroll;

    ViewMapping() = default;
    ViewMapping(int cells, QSize imageSize, QPoint scrolled = {})
        : cellSize(cells), image(imageSize), scroll(scrolled) {}

    // The view position shown at a point of the visible part, and back.
    QPoint viewPoint(QPoint visible) const { return visible + scroll; }
    QRect visibleRect(const QRect& view) const { return view.translated(-scroll); }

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

    // The cell that view position p lies in, or on a grid line opens. Positions off the image
    // count too, rounding down, so that a block dragged past an edge still moves in whole cells.
    // The marching rectangle's edges and a dragged block's corner stand on these.
    QPoint cellOf(QPoint p) const {
        return {cellOf(p.x(), image.width()), cellOf(p.y(), image.height())};
    }
    // The first view position of a cell, on or off the image: cellOf(cellOrigin(c)) is c.
    QPoint cellOrigin(QPoint cell) const {
        return {cellOrigin(cell.x(), image.width()), cellOrigin(cell.y(), image.height())};
    }
    // The rectangle that encloses a block of cells with the grid lines before them: from the
    // first cell's origin to the origin of the cell after the last.
    QRect outline(const QRect& cells) const {
        const QPoint topLeft = cellOrigin(cells.topLeft());
        const QPoint end = cellOrigin(cells.topLeft() + QPoint(cells.width(), cells.height()));
        return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
    }

    // The view's size for the whole image: every cell and the closing grid line.
    QSize viewSize() const { return {image.width() * cellSize + 1, image.height() * cellSize + 1}; }

private:
    static qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
    int cellOf(int v, int length) const {
        if (cellSize > 1)
            return int(floorDiv(v, cellSize));
        return int(floorDiv(qint64(v) * length, qint64(length) + 1));
    }
    int cellOrigin(int cell, int length) const {
        if (cellSize > 1)
            return cell * cellSize;
        return int(-floorDiv(-qint64(cell) * (qint64(length) + 1), length));
    }
    // The first view pixel that shows image pixel `pixel` at cellSize 1.
    int firstViewPixel(int pixel, int length) const {
        const qint64 span = qint64(length) * cellSize + 1;
        return int((qint64(pixel) * span + length - 1) / length);
    }
};
