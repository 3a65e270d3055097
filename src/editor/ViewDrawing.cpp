/*
 * Paints the zoomed view of the work image into a painter area. It fills whatever lies outside the
 * canvas, copies only the cells under the area, and draws them over a checkerboard or composed
 * over the key colour. It then adds the grid and the canvas edge, and it also draws the dashed
 * selection outline. The checkerboard tile is built once, and it is anchored to the view's scroll
 * so that its squares stay on the same canvas pixels while scrolling.
 */
#include "editor/ViewDrawing.h"

#include "editor/ViewZoom.h"
#include "model/Raster.h"

#include <QPainter>
#include <algorithm>

namespace viewdrawing {
namespace {
constexpr int checkerSquare = 8;
constexpr QRgb checkerLight = 0xFFFFFFFFu;
constexpr QRgb checkerDark = 0xFFCCCCCCu;

const QImage& checkerTile() {
    // Built on first use: a 16 x 16 tile of four 8-pixel squares, light where the two square
    // indices sum to an even number.
    static const QImage tile = [] {
        QImage image(2 * checkerSquare, 2 * checkerSquare, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] =
                    ((x / checkerSquare) + (y / checkerSquare)) % 2 ? checkerDark : checkerLight;
        }
        return image;
    }();
    return tile;
}

// Rounds toward negative infinity, unlike plain division: floorDiv(-1, 8) is -((1 + 7) / 8) = -1,
// where -1 / 8 would be 0.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

void paintOverCheckerboard(QPainter& painter, const QRect& target, const QImage& pixels,
                           QPoint origin) {
    QBrush checker(checkerTile());
    // Translating the brush by the origin, which the view passes as minus the scroll, keeps each
    // square on the same canvas pixels as the view scrolls.
    checker.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    painter.fillRect(target, checker);
    painter.drawImage(target, pixels);
}

void paint(QPainter& painter, const QImage& work, const ViewMapping& mapping, const Look& look,
           const QRect& area) {
    const QColor outside = look.outside.toQColor();
    const QSize content = mapping.viewSize();
    const QRect shownArea = area.intersected(mapping.visibleRect(QRect(QPoint(0, 0), content)));
    // Past the canvas edge the window's background shows.
    for (const QRect& rest : QRegion(area).subtracted(QRegion(shownArea)))
        painter.fillRect(rest, outside);
    if (shownArea.isEmpty() || work.isNull())
        return;
    const int m = mapping.cellSize;
    // shownArea is in visible-part coordinates; adding the scroll gives the view positions from
    // which the cell indices are worked out.
    const QRect inView = shownArea.translated(mapping.scroll);
    QRect cells;
    QRect target;
    if (m <= 1) {
        // Without a grid the mapping stretches the whole image over the view.
        cells = work.rect();
        target = mapping.visibleRect(QRect(QPoint(0, 0), content));
    } else {
        // With m = 10 and inView spanning x 25 to 54, first is 2 and last is 5: every cell even
        // partly in the area is taken, then clipped to the image.
        const QPoint first(floorDiv(inView.left(), m), floorDiv(inView.top(), m));
        const QPoint last(floorDiv(inView.right(), m), floorDiv(inView.bottom(), m));
        cells = QRect(first, last).intersected(work.rect());
        target = mapping.visibleRect(QRect(cells.topLeft() * m, cells.size() * m));
    }
    painter.save();
    painter.setClipRect(shownArea);
    if (!cells.isEmpty()) {
        const QImage part = work.copy(cells);
        if (look.checkerboard)
            paintOverCheckerboard(painter, target, raster::asArgb32(part), -mapping.scroll);
        else
            painter.drawImage(target, raster::composedOver(part, look.transparent));
    }
    // The grid lines, and the canvas edge at every cell size: the first and the closing lines.
    const QColor line = colours::grid.toQColor();
    const bool grid = look.grid && m >= zoom::smallestGridCell;
    const auto columnLine = [&](int x) {
        painter.fillRect(QRect(x - mapping.scroll.x(), shownArea.top(), 1, shownArea.height()),
                         line);
    };
    const auto rowLine = [&](int y) {
        painter.fillRect(QRect(shownArea.left(), y - mapping.scroll.y(), shownArea.width(), 1),
                         line);
    };
    // Lines go at c * m for each cell and one past the last, so the closing edge of the last cell
    // is drawn too.
    if (grid && !cells.isEmpty()) {
        for (int c = cells.left(); c <= cells.right() + 1; ++c)
            columnLine(c * m);
        for (int r = cells.top(); r <= cells.bottom() + 1; ++r)
            rowLine(r * m);
    } else {
        columnLine(0);
        rowLine(0);
    }
    columnLine(content.width() - 1);
    rowLine(content.height() - 1);
    painter.restore();
}

void paintMarchingOutline(QPainter& painter, const QRect& outline, int phase) {
    // The ring starts one pixel in on the left and top but keeps the right and bottom edges; an
    // outline one pixel wide or high, or less, draws nothing.
    const QRect ring(outline.left() + 1, outline.top() + 1, outline.width() - 1,
                     outline.height() - 1);
    if (ring.width() <= 0 || ring.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    // The solid white rectangle under the black dashes fills their gaps. adjusted(-1) is needed
    // because a stroked QRect covers its size plus the pen width.
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    constexpr qreal dash = 4;
    dashes.setDashPattern({dash, dash});
    // Each phase step shifts the pattern by one 4-pixel dash, and the pattern repeats every 8
    // pixels, so phase 2 looks like phase 0.
    dashes.setDashOffset(phase * dash);
    painter.setPen(dashes);
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace viewdrawing
