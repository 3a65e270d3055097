/*
 * Layout arithmetic for the import window, with no widgets or state: each function maps sizes to
 * points, rectangles or scroll ranges. layoutViewer decides the scroll bars, shrinks the viewport
 * by their thickness and derives each bar's range through scrollRange. The other functions place
 * the picture, the pointer and the Resize preview.
 */
#include "import/ImportGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace importgeometry {

QPoint placePicture(QSize picture, QSize viewport) {
    // Both comparisons are strict, so a picture exactly as wide as the viewport goes to the
    // corner; a 100 x 50 picture in a 200 x 100 viewport lands at (50, 25).
    if (picture.width() < viewport.width() && picture.height() < viewport.height())
        return {(viewport.width() - picture.width()) / 2,
                (viewport.height() - picture.height()) / 2};
    return {0, 0};
}

namespace {
ScrollRange scrollRange(int viewportInner, int picture) {
    // With 300 inner pixels and a 500-pixel picture the range runs 0 to -200, with a large change
    // of 300 and a small change of 60.
    return {0, viewportInner - picture, viewportInner,
            int(std::lround(double(viewportInner) / 5.0))};
}
} // namespace

ViewerLayout layoutViewer(QSize available, QSize picture, int viewportBorder,
                          int horizontalBarHeight, int verticalBarWidth) {
    int availableWidth = available.width();
    int availableHeight = available.height();
    const int neededWidth = viewportBorder + picture.width();
    const int neededHeight = viewportBorder + picture.height();

    ViewerLayout layout;
    layout.horizontalBar = neededWidth > availableWidth;
    // The horizontal bar is settled first because its height shrinks the room the vertical check
    // sees.
    if (layout.horizontalBar)
        availableHeight -= horizontalBarHeight;
    layout.verticalBar = neededHeight > availableHeight;
    if (layout.verticalBar) {
        availableWidth -= verticalBarWidth;
        // The vertical bar's width can push a picture that fitted across out of view.
        if (!layout.horizontalBar && neededWidth > availableWidth) {
            layout.horizontalBar = true;
            availableHeight -= horizontalBarHeight;
        }
    }
    // A window smaller than the bars would give negative sizes; they are held at zero.
    availableWidth = std::max(availableWidth, 0);
    availableHeight = std::max(availableHeight, 0);

    layout.viewport = QRect(0, 0, availableWidth, availableHeight);
    layout.horizontalBarRect = QRect(0, availableHeight, availableWidth, horizontalBarHeight);
    layout.verticalBarRect = QRect(availableWidth, 0, verticalBarWidth, availableHeight);
    layout.horizontal = scrollRange(std::max(availableWidth - viewportBorder, 0), picture.width());
    layout.vertical = scrollRange(std::max(availableHeight - viewportBorder, 0), picture.height());
    return layout;
}

QPoint clampToPicture(QPoint pointer, QSize picture) {
    return {std::clamp(pointer.x(), 0, picture.width()),
            std::clamp(pointer.y(), 0, picture.height())};
}

QRect resizePlacement(QSize area, QSize target) {
    if (area.isEmpty())
        return {};
    const std::int64_t targetWidth = target.width();
    const std::int64_t targetHeight = target.height();
    const std::int64_t areaWidth = area.width();
    const std::int64_t areaHeight = area.height();
    // W / selW > H / selH, compared without rounding.
    if (targetWidth * areaHeight > targetHeight * areaWidth) {
        const int width = int(targetHeight * areaWidth / areaHeight);
        return {(target.width() - width) / 2, 0, width, target.height()};
    }
    const int height = int(targetWidth * areaHeight / areaWidth);
    return {0, (target.height() - height) / 2, target.width(), height};
}

} // namespace importgeometry
