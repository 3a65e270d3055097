#pragma once

#include "model/Colour.h"
#include "model/ViewMapping.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

// The area selection's raster side: the rubber band over the view, the block it captures, and
// the block's drag and drop. View positions are the magnified view's pixels; cells are image
// pixels; the mapping between the two is the view's.
namespace block {

// The rubber band in view positions: the origin of the cell pressed, the corner on its side and
// the corner on the pointer's side.
struct RubberBand {
    QPoint anchor;
    QPoint fixed;
    QPoint corner;
};
// The band at a press: all three corners at the pressed cell's origin.
RubberBand beginBand(QPoint pointer, int cellSize);
// The corners for a pointer at `pointer`, kept inside a view of `viewSize`. The anchor cell and
// the cell under the pointer are both inside; a pointer on the anchor's grid column or row
// leaves the corners as they are.
void updateBand(RubberBand& band, QPoint pointer, int cellSize, QSize viewSize);
// The outline of the band. Its left and top follow the corners only while they differ on both
// axes; until then they stay where `previous` had them.
QRect bandOutline(const RubberBand& band, const QRect& previous);

// The cells of `image` inside a view outline: exactly those the user sees inside it. Empty when
// the outline has no width or height.
QRect cellsInside(const QRect& outline, const ViewMapping& mapping);

// A block: its pixels, Format_ARGB32 with their alpha.
struct Block {
    QImage picCB;

    bool isNull() const { return picCB.isNull(); }
    QSize size() const { return picCB.size(); }
};
// A block from a raster, its alpha kept.
Block fromPixels(const QImage& pixels);
// The cells of the work image, which `cells` must lie inside, as a block.
Block capture(const QImage& work, const QRect& cells);

// Draws the block into `targetRect` of `target`, stretched to it, by its alpha: transparent pixels
// leave the target as it was, opaque ones replace it, partly transparent ones are blended over
// it. Returns the pixels written.
QRect stamp(QImage& target, const QRect& targetRect, const Block& block);
// Makes the cells transparent. Returns the cells written.
QRect clearCells(QImage& work, const QRect& cells);

// A press that begins dragging a block outlined at `outline` in the view.
struct Drag {
    QPoint grabOffset; // the pointer minus the outline's top-left
    QPoint lastCell;   // the cell under the pointer at the latest step
};
Drag beginDrag(QPoint pointer, const QRect& outline, const ViewMapping& mapping);
// A drag step: the outline's new top-left when the pointer has reached another cell, moved by
// the pointer's displacement in whole cells; nothing otherwise.
std::optional<QPoint> dragStep(Drag& drag, QPoint pointer, const ViewMapping& mapping);

// The view during a drag: the area `from` shows `background` again, and the block is stamped
// magnified at `to`. Returns the view pixels that changed.
QRect moveInView(QImage& view, const QImage& background, const QRect& from, const QRect& to,
                 const Block& block);

// What copy puts on the clipboard: the pixels with their alpha, so that other programs see the
// transparent and partly transparent pixels.
QImage toClipboard(const QImage& pixels);
// A clipboard picture as the block's pixels, Format_ARGB32 with its alpha; a picture without alpha
// is opaque.
QImage fromClipboard(const QImage& picture);

} // namespace block
