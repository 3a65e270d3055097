#include "edit/Transforms.h"

#include "model/Raster.h"

#include <algorithm>
#include <cstring>

namespace transforms {

namespace {

const QRgb* line(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}
QRgb* line(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// A quarter turn reads the source down its columns. Working in square tiles keeps the few
// source rows of a tile in the cache while the result is written row by row.
constexpr int tile = 16;

// Fills `result` with the source pixel that `sourceAt` gives for each result position.
template <typename SourceAt> void turn(const QImage& source, QImage& result, SourceAt sourceAt) {
    const int width = result.width();
    const int height = result.height();
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    for (int top = 0; top < height; top += tile) {
        const int bottom = std::min(top + tile, height);
        for (int left = 0; left < width; left += tile) {
            const int right = std::min(left + tile, width);
            for (int y = top; y < bottom; ++y) {
                QRgb* out = line(result, y);
                for (int x = left; x < right; ++x) {
                    const QPoint from = sourceAt(x, y);
                    out[x] = reinterpret_cast<const QRgb*>(bits + from.y() * stride)[from.x()];
                }
            }
        }
    }
}

QImage blank(QSize size) {
    return QImage(size, QImage::Format_RGB32);
}

} // namespace

QImage flippedHorizontally(const QImage& picture) {
    const QImage image = raster::asRgb32(picture);
    QImage result = blank(image.size());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = line(image, y);
        std::reverse_copy(in, in + image.width(), line(result, y));
    }
    return result;
}

QImage flippedVertically(const QImage& picture) {
    const QImage image = raster::asRgb32(picture);
    QImage result = blank(image.size());
    const std::size_t rowBytes = std::size_t(image.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(line(result, image.height() - 1 - y), line(image, y), rowBytes);
    return result;
}

QImage rotatedRight(const QImage& picture) {
    const QImage image = raster::asRgb32(picture);
    QImage result = blank(image.size().transposed());
    const int lastRow = image.height() - 1;
    turn(image, result, [lastRow](int x, int y) { return QPoint(y, lastRow - x); });
    return result;
}

QImage rotatedLeft(const QImage& picture) {
    const QImage image = raster::asRgb32(picture);
    QImage result = blank(image.size().transposed());
    const int lastColumn = image.width() - 1;
    turn(image, result, [lastColumn](int x, int y) { return QPoint(lastColumn - y, x); });
    return result;
}

} // namespace transforms
