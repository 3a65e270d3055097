#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

// The zoom of the view: "Fit" (the largest whole cell size at which the image fits its room,
// kept through every layout change) or one of the fixed cell sizes, and the scroll position when
// the view is larger than its room.
namespace zoom {
inline constexpr std::array<int, 12> cellSizes{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
// The width of a scroll bar beside the view.
inline constexpr int scrollBarExtent = 16;
// The grid is drawn from this cell size up.
inline constexpr int smallestGridCell = 4;

// The next fixed cell size above `cellSize`, or the largest.
int larger(int cellSize);
// The next fixed cell size below `cellSize`, or the smallest.
int smaller(int cellSize);
// "Fit (10x)" or "8x": what the status line shows.
QString caption(std::optional<int> fixedCellSize, int cellSize);

// Where the view stands in its room: the visible part's size and which scroll bars it needs.
struct Viewport {
    QSize visible;
    bool horizontalBar = false;
    bool verticalBar = false;
};
// The visible part of a view of `content` pixels in a room of `room` pixels, scroll bars taking
// their extent from the room where the view does not fit.
Viewport place(QSize content, QSize room);
// The scroll position kept inside the view: from 0 to content - visible on each axis.
QPoint clampScroll(QPoint scroll, QSize content, QSize visible);
// The scroll position after the cell size changes from `before` to `after` that brings the image
// point shown at `from` (a point of the visible part) to `to`.
QPoint anchoredScroll(QPoint scroll, QPoint from, QPoint to, int before, int after);
} // namespace zoom
