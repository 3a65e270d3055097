#include "tools/Shapes.h"

#include "tools/PixelTools.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace shapes {

namespace {

// Products of squared axes must fit in 64 bits; no image comes near this many cells.
constexpr int largestExtent = 32767;

// The half-width of the filled ellipse on each row 0 (the centre row) .. height / 2 away from
// the centre, for an ellipse of the given width and height (twice the semi-axes).
//
// The midpoint algorithm in doubled coordinates, so that half-integer semi-axes stay exact: a
// cell (x, y) lies at (2x, 2y), the curve is F(X, Y) = H²X² + W²Y² - W²H² = 0, and the midpoints
// between neighbouring cells have odd coordinates. Where the curve is flatter than 45 degrees
// the walk steps across and takes the row whose midpoint below lies inside; where it is steeper,
// it steps down and takes the column whose midpoint beside lies inside. A midpoint on the curve
// counts as outside, so a half-integer semi-axis ends on the inner cell and the shape stays in
// its box.
std::vector<int> ellipseHalfWidths(int width, int height) {
    const int maxX = width / 2;
    const int maxY = height / 2;
    std::vector<int> half(std::size_t(maxY) + 1, 0);
    half[0] = maxX;
    if (width == 0 || height == 0)
        return half;

    const std::int64_t w2 = std::int64_t(width) * width;
    const std::int64_t h2 = std::int64_t(height) * height;
    const auto outside = [&](std::int64_t X, std::int64_t Y) {
        return h2 * X * X + w2 * Y * Y - w2 * h2 >= 0;
    };

    int x = 0;
    int y = maxY;
    while (y > 0 && x < maxX && h2 * x < w2 * y) {
        if (outside(2 * x + 2, 2 * y - 1))
            --y;
        ++x;
        half[std::size_t(y)] = std::max(half[std::size_t(y)], x);
    }
    while (y > 0) {
        --y;
        if (x < maxX && !outside(2 * x + 1, 2 * y))
            ++x;
        half[std::size_t(y)] = std::max(half[std::size_t(y)], x);
    }
    half[0] = maxX;
    return half;
}

} // namespace

Spans lineCells(QPoint from, QPoint to) {
    Spans spans;
    for (const QPoint& cell : pixeltools::cellsBetween(from, to)) {
        // Bresenham moves at most one row per step, so a row's cells arrive together.
        if (!spans.empty() && spans.back().y == cell.y() &&
            (cell.x() == spans.back().right + 1 || cell.x() == spans.back().left - 1)) {
            spans.back().left = std::min(spans.back().left, cell.x());
            spans.back().right = std::max(spans.back().right, cell.x());
        } else {
            spans.push_back({cell.y(), cell.x(), cell.x()});
        }
    }
    return spans;
}

Spans boxCells(QPoint a, QPoint b, bool filled) {
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    Spans spans;
    spans.reserve(std::size_t(bottom - top + 1) * (filled ? 1 : 2));
    for (int y = top; y <= bottom; ++y) {
        if (filled || y == top || y == bottom || right - left < 2) {
            spans.push_back({y, left, right});
        } else {
            spans.push_back({y, left, left});
            spans.push_back({y, right, right});
        }
    }
    return spans;
}

Spans ellipseCells(QPoint centre, int width, int height, bool filled) {
    width = std::clamp(width, 0, largestExtent);
    height = std::clamp(height, 0, largestExtent);
    const std::vector<int> half = ellipseHalfWidths(width, height);
    const int maxY = int(half.size()) - 1;
    const auto halfAt = [&](int dy) {
        return std::abs(dy) <= maxY ? half[std::size_t(std::abs(dy))] : -1;
    };

    Spans spans;
    spans.reserve(std::size_t(2 * maxY + 1) * (filled ? 1 : 2));
    for (int dy = -maxY; dy <= maxY; ++dy) {
        const int y = centre.y() + dy;
        const int outer = halfAt(dy);
        // A cell is inside the border when its four neighbours all belong to the shape.
        const int inner = std::min({outer - 1, halfAt(dy - 1), halfAt(dy + 1)});
        if (filled || inner < 0) {
            spans.push_back({y, centre.x() - outer, centre.x() + outer});
        } else {
            spans.push_back({y, centre.x() - outer, centre.x() - inner - 1});
            spans.push_back({y, centre.x() + inner + 1, centre.x() + outer});
        }
    }
    return spans;
}

QRect bounds(const Spans& spans) {
    QRect rect;
    for (const Span& span : spans)
        rect |= QRect(QPoint(span.left, span.y), QPoint(span.right, span.y));
    return rect;
}

QRect paintSpans(QImage& image, const Spans& spans, QRgb pixel) {
    const QRgb rgb = pixel;
    QRect changed;
    for (const Span& span : spans) {
        if (span.y < 0 || span.y >= image.height())
            continue;
        const int left = std::max(span.left, 0);
        const int right = std::min(span.right, image.width() - 1);
        if (left > right)
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(span.y));
        std::fill(line + left, line + right + 1, rgb);
        changed |= QRect(QPoint(left, span.y), QPoint(right, span.y));
    }
    return changed;
}

QPoint snapTo45Degrees(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const std::int64_t across = std::abs(dx);
    const std::int64_t down = std::abs(dy);
    // Closer to the horizontal than to the diagonal: down < (sqrt 2 - 1) * across, squared.
    const std::int64_t sum = across + down;
    if (sum * sum < 2 * across * across)
        return {to.x(), from.y()};
    if (sum * sum < 2 * down * down)
        return {from.x(), to.y()};
    const int length = int((sum + 1) / 2);
    return {from.x() + (dx < 0 ? -length : length), from.y() + (dy < 0 ? -length : length)};
}

QPoint snapToSquare(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int side = std::max(std::abs(dx), std::abs(dy));
    return {from.x() + (dx < 0 ? -side : side), from.y() + (dy < 0 ? -side : side)};
}

} // namespace shapes
