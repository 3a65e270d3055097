#include "tools/ShapeDrag.h"

#include "tools/PixelTools.h"

#include <algorithm>
#include <cstdlib>

namespace shapes {

namespace {
// Lines and boxes snap in cells, where a 45-degree line or a square must come out exact.
QPoint snappedEndCell(const Drag& drag, int cellSize) {
    const QPoint from = cellOfView(drag.start, cellSize);
    const QPoint to = cellOfView(drag.pointer, cellSize);
    if (!drag.square)
        return to;
    return drag.tool == Tool::Line ? snapTo45Degrees(from, to) : snapToSquare(from, to);
}

// With the snap, the pointer moved by the snap's offset in cells, so the outline follows it.
QPoint snappedPointer(const Drag& drag, int cellSize) {
    if (!drag.square)
        return drag.pointer;
    if (drag.tool == Tool::Ellipse)
        return snapToSquare(drag.start, drag.pointer);
    const QPoint offset = snappedEndCell(drag, cellSize) - cellOfView(drag.pointer, cellSize);
    return drag.pointer + offset * cellSize;
}
} // namespace

QPoint cellOfView(QPoint view, int cellSize) {
    return {view.x() / cellSize, view.y() / cellSize};
}

QLine line2(const Drag& drag, int cellSize) {
    return {drag.start, snappedPointer(drag, cellSize)};
}

QRect shape1(const Drag& drag, int cellSize) {
    const QPoint p = snappedPointer(drag, cellSize);
    const QPoint s = drag.start;
    if (drag.tool == Tool::Ellipse) {
        const int width = std::abs(2 * s.x() - 2 * p.x());
        const int height = std::abs(2 * s.y() - 2 * p.y());
        return {s.x() - width / 2, s.y() - height / 2, width, height};
    }
    return {p.x() > s.x() ? s.x() : p.x(), p.y() > s.y() ? s.y() : p.y(), std::abs(s.x() - p.x()),
            std::abs(s.y() - p.y())};
}

Spans dragCells(const Drag& drag, int cellSize) {
    const QPoint from = cellOfView(drag.start, cellSize);
    switch (drag.tool) {
    case Tool::Line:
        return lineCells(from, snappedEndCell(drag, cellSize));
    case Tool::Box:
        return boxCells(from, snappedEndCell(drag, cellSize), drag.filled);
    case Tool::Ellipse: {
        const QRect box = shape1(drag, cellSize);
        const int w = box.width() / cellSize;
        if (w == 0)
            return {};
        return ellipseCells(from, w, box.height() / cellSize, drag.filled);
    }
    }
    return {};
}

std::vector<QRect> viewRects(const Spans& spans, int cellSize, QSize image) {
    std::vector<QRect> rects;
    for (const Span& span : spans) {
        if (span.y < 0 || span.y >= image.height())
            continue;
        const int left = std::max(span.left, 0);
        const int right = std::min(span.right, image.width() - 1);
        if (left > right)
            continue;
        if (cellSize <= 1) {
            const QRect first = pixeltools::cellViewRect({left, span.y}, cellSize, image);
            const QRect last = pixeltools::cellViewRect({right, span.y}, cellSize, image);
            rects.push_back(first | last);
            continue;
        }
        for (int x = left; x <= right; ++x)
            rects.push_back(pixeltools::cellViewRect({x, span.y}, cellSize, image));
    }
    return rects;
}

} // namespace shapes
