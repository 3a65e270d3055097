/*
 * Steps between the fixed cell sizes, writes the zoom caption, and works out the scroll bars, the
 * clamped scroll and the scroll that keeps one image point in place through a cell-size change.
 */
#include "editor/ViewZoom.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace zoom {

// For a size between the steps, such as 10, larger gives 12 and smaller gives 8; past either end,
// the end size itself is returned.
int larger(int cellSize) {
    for (int size : cellSizes)
        if (size > cellSize)
            return size;
    return cellSizes.back();
}

int smaller(int cellSize) {
    for (auto it = cellSizes.rbegin(); it != cellSizes.rend(); ++it)
        if (*it < cellSize)
            return *it;
    return cellSizes.front();
}

QString caption(std::optional<int> fixedCellSize, int cellSize) {
    if (fixedCellSize)
        return QStringLiteral("Zoom %1x").arg(*fixedCellSize);
    return QStringLiteral("Zoom Fit (%1x)").arg(cellSize);
}

Viewport place(QSize content, QSize room) {
    Viewport v;
    // A bar along one edge takes room from the other axis, which may then need its own bar.
    for (int pass = 0; pass < 2; ++pass) {
        const int roomW = room.width() - (v.verticalBar ? scrollBarExtent : 0);
        const int roomH = room.height() - (v.horizontalBar ? scrollBarExtent : 0);
        v.horizontalBar = content.width() > roomW;
        v.verticalBar = content.height() > roomH;
    }
    const int roomW = room.width() - (v.verticalBar ? scrollBarExtent : 0);
    const int roomH = room.height() - (v.horizontalBar ? scrollBarExtent : 0);
    // Each axis keeps at least 1 pixel even when the bars take all of the room.
    v.visible = QSize(std::max(1, std::min(content.width(), roomW)),
                      std::max(1, std::min(content.height(), roomH)));
    return v;
}

QPoint clampScroll(QPoint scroll, QSize content, QSize visible) {
    return {std::clamp(scroll.x(), 0, std::max(0, content.width() - visible.width())),
            std::clamp(scroll.y(), 0, std::max(0, content.height() - visible.height()))};
}

// Example: scroll 100, from 50, before 10, after 20 gives image point 15, shown at 300 after the
// change, so the scroll becomes 300 - to. The result may lie outside the view; Workspace::zoomTo
// clamps it.
QPoint anchoredScroll(QPoint scroll, QPoint from, QPoint to, int before, int after) {
    const auto axis = [&](int s, int a, int b) {
        const double imagePoint = double(s + a) / before;
        return int(std::lround(imagePoint * after)) - b;
    };
    return {axis(scroll.x(), from.x(), to.x()), axis(scroll.y(), from.y(), to.y())};
}

} // namespace zoom
