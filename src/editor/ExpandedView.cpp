#include "editor/ExpandedView.h"

#include "model/Raster.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

void ExpandedView::resize(QSize size) {
    if (raster.size() == size)
        return;
    QImage resized = raster::filled(size, background);
    if (!raster.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, raster);
    }
    raster = resized;
}

void ExpandedView::clearDrawing() {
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

std::optional<Colour> ExpandedView::paint(const QImage& work, int cellSize) {
    const Colour probe = raster.isNull() ? background : raster::at(raster, 0, 0);

    // The stretch maps view pixel v to image pixel v * w / (w * cellSize + 1): every cell
    // interior takes exactly its own pixel, and the last row and column take one view pixel more.
    const int w = work.width();
    const int h = work.height();
    const int stretchedW = std::min(w * cellSize + 1, raster.width());
    const int stretchedH = std::min(h * cellSize + 1, raster.height());
    std::vector<int> sourceColumn(static_cast<std::size_t>(stretchedW));
    for (int x = 0; x < stretchedW; ++x)
        sourceColumn[std::size_t(x)] = int(qint64(x) * w / (w * cellSize + 1));
    int previousRow = -1;
    for (int y = 0; y < stretchedH; ++y) {
        const int row = int(qint64(y) * h / (h * cellSize + 1));
        QRgb* out = reinterpret_cast<QRgb*>(raster.scanLine(y));
        if (row == previousRow) {
            std::memcpy(out, raster.constScanLine(y - 1), std::size_t(stretchedW) * sizeof(QRgb));
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(work.constScanLine(row));
        for (int x = 0; x < stretchedW; ++x)
            out[x] = in[sourceColumn[std::size_t(x)]] | 0xFF000000u;
        previousRow = row;
    }

    if (cellSize <= 1)
        return std::nullopt;
    const bool alternative = probe == colours::alternativeGrid;
    drawGrid(cellSize, alternative ? colours::alternativeGrid : colours::grid);
    return alternative ? colours::white : colours::black;
}
