#include "tools/ShapeDrag.h"

#include <algorithm>
#include <cstdlib>

namespace shapes {

namespace {
// Lines and boxes snap in cells, where a 45-degree line or a square must come out exact.
QPoint snappedEndCell(const Drag& drag, const ViewMapping& mapping) {
    const QPoint from = mapping.cellFloor(drag.start);
    const QPoint to = mapping.cellFloor(drag.pointer);
    if (!drag.square)
        return to;
    return drag.tool == Tool::Line ? snapTo45Degrees(from, to) : snapToSquare(from, to);
}

// With the snap, the pointer moved by the snap's offset in cells, so the outline follows it.
QPoint snappedPointer(const Drag& drag, const ViewMapping& mapping) {
    if (!drag.square)
        return drag.pointer;
    if (drag.tool == Tool::Ellipse)
        return snapToSquare(drag.start, drag.pointer);
    const QPoint offset = snappedEndCell(drag, mapping) - mapping.cellFloor(drag.pointer);
    return drag.pointer + offset * mapping.cellSize;
}
// The drag's box in view pixels. A box runs from the press to the pointer; an ellipse is
// centred on the press, with the pointer on its bounding box.
QRect dragBox(const Drag& drag, const ViewMapping& mapping) {
    const QPoint p = snappedPointer(drag, mapping);
    const QPoint s = drag.start;
    if (drag.tool == Tool::Ellipse) {
        const int width = std::abs(2 * s.x() - 2 * p.x());
        const int height = std::abs(2 * s.y() - 2 * p.y());
        return {s.x() - width / 2, s.y() - height / 2, width, height};
    }
    return {p.x() > s.x() ? s.x() : p.x(), p.y() > s.y() ? s.y() : p.y(), std::abs(s.x() - p.x()),
            std::abs(s.y() - p.y())};
}
} // namespace

Spans dragCells(const Drag& drag, const ViewMapping& mapping) {
    const QPoint from = mapping.cellFloor(drag.start);
    switch (drag.tool) {
    case Tool::Line:
        return lineCells(from, snappedEndCell(drag, mapping));
    case Tool::Box:
        return boxCells(from, snappedEndCell(drag, mapping), drag.filled);
    case Tool::Ellipse: {
        const QRect box = dragBox(drag, mapping);
        const int w = box.width() / mapping.cellSize;
        if (w == 0)
            return {};
        return ellipseCells(from, w, box.height() / mapping.cellSize, drag.filled);
    }
    }
    return {};
}

namespace {
// The part of each run that lies on the image, and the callback for each.
template <typename Each> void forEachRunOnImage(const Spans& spans, QSize image, Each&& each) {
    for (const Span& span : spans) {
        if (span.y < 0 || span.y >= image.height())
            continue;
        const int left = std::max(span.left, 0);
        const int right = std::min(span.right, image.width() - 1);
        if (left <= right)
            each(span.y, left, right);
    }
}
} // namespace

std::vector<QRect> viewRects(const Spans& spans, const ViewMapping& mapping) {
    std::vector<QRect> rects;
    forEachRunOnImage(spans, mapping.image, [&](int y, int left, int right) {
        if (mapping.cellSize <= 1) {
            rects.push_back(mapping.viewRect(QRect(QPoint(left, y), QPoint(right, y))));
            return;
        }
        for (int x = left; x <= right; ++x)
            rects.push_back(mapping.viewRect(QPoint(x, y)));
    });
    return rects;
}

QRect viewBounds(const Spans& spans, const ViewMapping& mapping) {
    QRect cells;
    forEachRunOnImage(spans, mapping.image, [&](int y, int left, int right) {
        cells |= QRect(QPoint(left, y), QPoint(right, y));
    });
    return mapping.viewRect(cells);
}

} // namespace shapes
