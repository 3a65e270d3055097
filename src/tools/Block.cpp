/*
 * Implements the area selection's raster work in view pixels and image cells. The rubber band is
 * snapped to the cell grid and kept inside the view, then turned into an outline and from that
 * into the image cells it covers. Blocks carry ARGB32 pixels between the work image and the view.
 * A drag moves the outline by whole cells, and moveInView puts the background back where the block
 * was before stamping it at its new place. Clipboard pictures go through the same ARGB32
 * conversion as captured blocks.
 */
#include "tools/Block.h"

#include "model/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace block {

namespace {
// Rounds toward negative infinity, unlike C++ division: floorDiv(-1, 8) is -((1 + 7) / 8) = -1, so
// a pointer just left of the view lands in cell -1, not 0. Assumes a positive b.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int clamped(int v, int high) {
    return std::min(std::max(v, 0), high);
}
} // namespace

RubberBand beginBand(QPoint pointer, int cellSize) {
    const int m = cellSize;
    // Snaps the press to its cell's origin: pointer (13, 5) with cellSize 8 gives anchor (8, 0).
    const QPoint anchor(m * int(floorDiv(pointer.x(), m)), m * int(floorDiv(pointer.y(), m)));
    return {anchor, anchor, anchor};
}

void updateBand(RubberBand& band, QPoint pointer, int cellSize, QSize viewSize) {
    const int m = cellSize;
    const int x = pointer.x();
    const int y = pointer.y();
    const QPoint a = band.anchor;
    const QPoint cell(m * int(floorDiv(x, m)), m * int(floorDiv(y, m)));
    // The corner on the anchor's side moves to the anchor cell's far edge when the pointer is
    // above or left of it, so that the anchor cell stays inside; the pointer's corner likewise.
    if (x != a.x() && y != a.y()) {
        const bool left = x < a.x();
        const bool up = y < a.y();
        band.fixed = {left ? a.x() + m : a.x(), up ? a.y() + m : a.y()};
        band.corner = {left ? cell.x() : cell.x() + m, up ? cell.y() : cell.y() + m};
    }
    // Both corners are clamped to the last view pixel on each axis even when the update above was
    // skipped, so a pointer dragged past the view edge never carries the band outside it.
    const int right = viewSize.width() - 1;
    const int bottom = viewSize.height() - 1;
    band.corner = {clamped(band.corner.x(), right), clamped(band.corner.y(), bottom)};
    band.fixed = {clamped(band.fixed.x(), right), clamped(band.fixed.y(), bottom)};
}

QRect bandOutline(const RubberBand& band, const QRect& previous) {
    const QPoint f = band.fixed;
    const QPoint c = band.corner;
    // The size is always the corners' distance, so corners sharing a column or row give zero width
    // or height; only when they differ on both axes does the top-left move.
    const bool spans = f.x() != c.x() && f.y() != c.y();
    const QPoint topLeft =
        spans ? QPoint(std::min(f.x(), c.x()), std::min(f.y(), c.y())) : previous.topLeft();
    return QRect(topLeft, QSize(std::abs(f.x() - c.x()), std::abs(f.y() - c.y())));
}

QRect cellsInside(const QRect& outline, const ViewMapping& mapping) {
    if (outline.width() <= 0 || outline.height() <= 0)
        return {};
    // The last cell comes from the outline's last inside pixel, so an outline ending exactly on a
    // cell edge does not take in the next cell.
    const QPoint first = mapping.cellOf(outline.topLeft());
    const QPoint last =
        mapping.cellOf(outline.topLeft() + QPoint(outline.width() - 1, outline.height() - 1));
    // Cells past the image's size are cut off.
    return QRect(first, last).intersected(QRect(QPoint(0, 0), mapping.image));
}

Block fromPixels(const QImage& pixels) {
    return {raster::asArgb32(pixels)};
}

Block capture(const QImage& work, const QRect& cells) {
    Q_ASSERT(work.rect().contains(cells));
    return fromPixels(work.copy(cells));
}

QRect stamp(QImage& target, const QRect& targetRect, const Block& block) {
    if (block.isNull())
        return {};
    return raster::stretchDraw(target, targetRect, block.picCB, block.picCB.rect(),
                               raster::RasterOp::Over);
}

QRect clearCells(QImage& work, const QRect& cells) {
    // Cells off the image are dropped first, so the returned rectangle holds only the pixels
    // really cleared.
    const QRect inside = cells.intersected(work.rect());
    raster::fillPixels(work, inside, pixels::transparent);
    return inside;
}

Drag beginDrag(QPoint pointer, const QRect& outline, const ViewMapping& mapping) {
    // lastCell starts at the pressed cell, so dragStep reports nothing until the pointer leaves
    // that cell.
    return {pointer - outline.topLeft(), mapping.cellOf(pointer)};
}

std::optional<QPoint> dragStep(Drag& drag, QPoint pointer, const ViewMapping& mapping) {
    const QPoint cell = mapping.cellOf(pointer);
    if (cell == drag.lastCell)
        return std::nullopt;
    drag.lastCell = cell;
    // The grab offset is taken off before the cell lookup, so the outline keeps its position
    // relative to the pointer, moved in whole cells.
    return mapping.cellOrigin(mapping.cellOf(pointer - drag.grabOffset));
}

QRect moveInView(QImage& view, const QImage& background, const QRect& from, const QRect& to,
                 const Block& block) {
    QRect changed;
    const QRect shown = from.intersected(view.rect());
    // The background is copied back only when it has the view's size; otherwise the old area is
    // left as it was.
    if (!shown.isEmpty() && background.size() == view.size())
        changed = raster::stretchDraw(view, shown, background, shown);
    // The block is stamped after the restore, so where from and to overlap the block wins; the
    // result covers both regions.
    return changed | stamp(view, to, block);
}

QImage toClipboard(const QImage& pixels) {
    return raster::asArgb32(pixels);
}

QImage fromClipboard(const QImage& picture) {
    return raster::asArgb32(picture);
}

} // namespace block
