#include "tools/FloodFill.h"

#include <algorithm>
#include <vector>

// A span fill: each popped seed grows into the whole run of the old colour on its row; the rows
// above and below get one seed per run of the old colour they share with it. A pixel changes
// colour when its run is filled, so it is filled once and looked at a bounded number of times.
QRect floodFill(QImage& image, QPoint seed, QRgb fill) {
    if (!image.rect().contains(seed))
        return {};
    const int width = image.width();
    const int height = image.height();
    const QRgb target = reinterpret_cast<const QRgb*>(image.constScanLine(seed.y()))[seed.x()];
    // Alike: equal in all 32 bits, or, for a transparent seed, in the alpha byte alone.
    const QRgb mask = qAlpha(target) == 0 ? 0xFF000000u : 0xFFFFFFFFu;
    const QRgb key = target & mask;
    const auto same = [key, mask](QRgb pixel) { return (pixel & mask) == key; };
    const QRgb replacement = fill;
    if (same(replacement))
        return {};

    // One detach up front; rows are then plain pointer arithmetic.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto line = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };

    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();
    std::vector<QPoint> seeds{seed};
    while (!seeds.empty()) {
        const QPoint p = seeds.back();
        seeds.pop_back();
        QRgb* row = line(p.y());
        if (!same(row[p.x()]))
            continue;
        int left = p.x();
        while (left > 0 && same(row[left - 1]))
            --left;
        int right = p.x();
        while (right + 1 < width && same(row[right + 1]))
            ++right;
        for (int x = left; x <= right; ++x)
            row[x] = replacement;
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());

        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= height)
                continue;
            const QRgb* neighbour = line(y);
            int x = left;
            while (x <= right) {
                if (!same(neighbour[x])) {
                    ++x;
                    continue;
                }
                seeds.push_back({x, y});
                while (x <= right && same(neighbour[x]))
                    ++x;
            }
        }
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}
