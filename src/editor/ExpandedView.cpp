/*
 * Keeps the magnified view's opaque raster in step with the work image. resize and the clears
 * reset it to the background or the stored picture. paint restretches the whole visible area and
 * then redraws the grid, while paintCells repaints only the view pixels of a block of cells. Both
 * repaints blend the image's pixels over the background, so transparent pixels show the background
 * colour. The grid is drawn after the stretch, which overwrites it, so every full repaint has to
 * draw the grid again.
 */
#include "editor/ExpandedView.h"

#include "model/Raster.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

// An unchanged size keeps the raster as it is. Otherwise the old content is drawn at the origin of
// a background-filled raster, so shrinking crops the right and bottom and growing shows background
// there.
void ExpandedView::resize(QSize size) {
    if (raster.size() == size)
        return;
    QImage resized = raster::filled(size, background, QImage::Format_RGB32);
    if (!raster.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, raster);
    }
    raster = resized;
}

void ExpandedView::clearDrawing() {
    // The background goes down first so any area a smaller stored picture does not cover shows the
    // background.
    raster.fill(background.toQRgb());
    if (!picture.isNull()) {
        QPainter painter(&raster);
        painter.drawImage(0, 0, picture);
    }
}

void ExpandedView::clearWithGrid(int cellSize, Colour colour) {
    raster.fill(background.toQRgb());
    drawGrid(cellSize, colour);
}

// Horizontal lines come first, then vertical ones at x = 0, cellSize, 2·cellSize… on every row;
// for width 65 and cellSize 8 that is columns 0 to 64. cellSize must be at least 1, since at 0 the
// loops never advance.
void ExpandedView::drawGrid(int cellSize, Colour colour) {
    const int width = raster.width();
    const int height = raster.height();
    const QRgb rgb = colour.toQRgb();
    for (int y = 0; y < height; y += cellSize) {
        QRgb* line = reinterpret_cast<QRgb*>(raster.scanLine(y));
        std::fill(line, line + width, rgb);
    }
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(raster.scanLine(y));
        for (int x = 0; x < width; x += cellSize)
            line[x] = rgb;
    }
}

std::optional<Colour> ExpandedView::paint(const QImage& work, const ViewMapping& mapping) {
    // Read before the stretch overwrites the raster; a null raster counts as showing the
    // background.
    const Colour probe = raster.isNull() ? background : raster::at(raster, 0, 0);
    const int m = mapping.cellSize;
    // Every cell interior takes exactly its own pixel, and the last row and column take one view
    // pixel more.
    const QSize stretched = mapping.viewSize().boundedTo(raster.size());
    stretchRows(work, mapping, QRect(QPoint(0, 0), stretched));
    // At cellSize 1 a grid line on every pixel would hide the image, so there is no grid and no
    // frame.
    if (m <= 1)
        return std::nullopt;
    // The grid colour is sticky, and the frame follows it: the alternative grid gets a white
    // frame, the standard grid a black one.
    const bool alternative = probe == colours::alternativeGrid;
    drawGrid(m, alternative ? colours::alternativeGrid : colours::grid);
    return alternative ? colours::white : colours::black;
}

QRect ExpandedView::paintCells(const QImage& work, const ViewMapping& mapping, const QRect& cells) {
    // The cells are clipped to the image and then to the raster; a block lying outside either
    // gives an empty rectangle and nothing is painted.
    const QRect target =
        mapping.viewRect(cells.intersected(work.rect())).intersected(raster.rect());
    if (target.isEmpty())
        return {};
    const int m = mapping.cellSize;
    // With one view pixel per image pixel, the stretch over the target does the same work without
    // a per-cell loop.
    if (m <= 1) {
        stretchRows(work, mapping, target);
        return target;
    }
    // Each cell's view rectangle is filled with its pixel blended over the background, clipped to
    // the target.
    const QRect inside = cells.intersected(work.rect());
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(work.constScanLine(row));
        for (int column = inside.left(); column <= inside.right(); ++column)
            raster::fillPixels(raster, mapping.viewRect(QPoint(column, row)).intersected(target),
                               raster::shownOver(in[column], background));
    }
    return target;
}

void ExpandedView::stretchRows(const QImage& work, const ViewMapping& mapping, const QRect& area) {
    const int w = work.width();
    const int h = work.height();
    // The image column for each view column is worked out once and reused on every row.
    std::vector<int> sourceColumn(static_cast<std::size_t>(area.width()));
    for (int x = 0; x < area.width(); ++x)
        sourceColumn[std::size_t(x)] = mapping.shownPixel(area.left() + x, w);
    // Each image row is drawn over the background once; the view pixels then pick from it.
    const std::vector<QRgb> under(std::size_t(w), background.toQRgb());
    std::vector<QRgb> shown(static_cast<std::size_t>(w));
    int previousRow = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = mapping.shownPixel(y, h);
        QRgb* out = reinterpret_cast<QRgb*>(raster.scanLine(y)) + area.left();
        // previousRow starts at -1, so the first row of the area is always composed; a later view
        // row showing the same image row copies the row above, which is already written.
        if (row == previousRow) {
            std::memcpy(out,
                        reinterpret_cast<const QRgb*>(raster.constScanLine(y - 1)) + area.left(),
                        std::size_t(area.width()) * sizeof(QRgb));
            continue;
        }
        // The image row is blended over the constant background row into `shown`, and the view
        // columns then pick from it.
        raster::composeRow(reinterpret_cast<const QRgb*>(work.constScanLine(row)), under.data(),
                           shown.data(), w);
        for (int x = 0; x < area.width(); ++x)
            out[x] = shown[std::size_t(sourceColumn[std::size_t(x)])];
        previousRow = row;
    }
}
