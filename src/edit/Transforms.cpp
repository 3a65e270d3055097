#include "edit/Transforms.h"

#include "model/Raster.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace transforms {

namespace {

const QRgb* line(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}
QRgb* line(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

QImage blank(QSize size) {
    return QImage(size, QImage::Format_ARGB32);
}

// A quarter turn of `source` into `result` (its size transposed). The turn reads the source
// down its columns; working in square tiles keeps the few source rows of a tile in the cache
// while the result is written row by row, and inside a tile blocks of 4 x 4 pixels are
// transposed in registers.
template <bool clockwise> class QuarterTurn {
public:
    QuarterTurn(const QImage& source, QImage& result)
        : source_(source.constBits()), sourceStride_(source.bytesPerLine()),
          sourceWidth_(source.width()), sourceHeight_(source.height()), result_(result.bits()),
          resultStride_(result.bytesPerLine()) {}

    void run() {
        const int width = sourceHeight_;
        const int height = sourceWidth_;
        for (int top = 0; top < height; top += tile) {
            const int bottom = std::min(top + tile, height);
            for (int left = 0; left < width; left += tile)
                turnTile(left, top, std::min(left + tile, width), bottom);
        }
    }

private:
    static constexpr int tile = 16;
    static constexpr int block = 4;

    const QRgb* sourceRow(int y) const {
        return reinterpret_cast<const QRgb*>(source_ + y * sourceStride_);
    }
    QRgb* resultRow(int y) const { return reinterpret_cast<QRgb*>(result_ + y * resultStride_); }

    // The source row that lands on result column x, and the source column that lands on result
    // row y: clockwise, result (x, y) is source (y, H - 1 - x); counter-clockwise it is
    // source (W - 1 - y, x).
    int rowFor(int x) const { return clockwise ? sourceHeight_ - 1 - x : x; }
    int columnFor(int y) const { return clockwise ? y : sourceWidth_ - 1 - y; }

    void turnTile(int left, int top, int right, int bottom) {
        int y = top;
        for (; y + block <= bottom; y += block) {
            int x = left;
            for (; x + block <= right; x += block)
                turnBlock(x, y);
            turnPixels(x, y, right, y + block);
        }
        turnPixels(left, y, right, bottom);
    }

    void turnPixels(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            QRgb* out = resultRow(y);
            const int column = columnFor(y);
            for (int x = left; x < right; ++x)
                out[x] = sourceRow(rowFor(x))[column];
        }
    }

    // Result block (x .. x + 3, y .. y + 3): its source is four rows of four pixels, one row for
    // each result column, so the block is that 4 x 4 matrix transposed (and for the
    // counter-clockwise turn also mirrored, as its source columns run right to left).
    void turnBlock(int x, int y) const {
#if defined(__SSE2__)
        const int firstColumn = std::min(columnFor(y), columnFor(y + block - 1));
        const auto load = [&](int k) {
            return _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(sourceRow(rowFor(x + k)) + firstColumn));
        };
        const __m128i row0 = load(0), row1 = load(1), row2 = load(2), row3 = load(3);
        const __m128i t0 = _mm_unpacklo_epi32(row0, row1);
        const __m128i t1 = _mm_unpacklo_epi32(row2, row3);
        const __m128i t2 = _mm_unpackhi_epi32(row0, row1);
        const __m128i t3 = _mm_unpackhi_epi32(row2, row3);
        // columnI: source column firstColumn + I, down the four source rows.
        const __m128i column0 = _mm_unpacklo_epi64(t0, t1);
        const __m128i column1 = _mm_unpackhi_epi64(t0, t1);
        const __m128i column2 = _mm_unpacklo_epi64(t2, t3);
        const __m128i column3 = _mm_unpackhi_epi64(t2, t3);
        const auto store = [&](int j, __m128i pixels) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(resultRow(y + j) + x), pixels);
        };
        store(0, clockwise ? column0 : column3);
        store(1, clockwise ? column1 : column2);
        store(2, clockwise ? column2 : column1);
        store(3, clockwise ? column3 : column0);
#else
        turnPixels(x, y, x + block, y + block);
#endif
    }

    const uchar* source_;
    qsizetype sourceStride_;
    int sourceWidth_;
    int sourceHeight_;
    uchar* result_;
    qsizetype resultStride_;
};

} // namespace

QImage flippedHorizontally(const QImage& picture) {
    const QImage image = raster::asArgb32(picture);
    QImage result = blank(image.size());
    if (result.isNull())
        return result;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = line(image, y);
        QRgb* out = line(result, y);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            const __m128i four =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + width - 4 - x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3)));
        }
#endif
        for (; x < width; ++x)
            out[x] = in[width - 1 - x];
    }
    return result;
}

QImage flippedVertically(const QImage& picture) {
    const QImage image = raster::asArgb32(picture);
    QImage result = blank(image.size());
    if (result.isNull())
        return result;
    const std::size_t rowBytes = std::size_t(image.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(line(result, image.height() - 1 - y), line(image, y), rowBytes);
    return result;
}

QImage rotatedRight(const QImage& picture) {
    const QImage image = raster::asArgb32(picture);
    QImage result = blank(image.size().transposed());
    if (result.isNull())
        return result;
    QuarterTurn<true>(image, result).run();
    return result;
}

QImage rotatedLeft(const QImage& picture) {
    const QImage image = raster::asArgb32(picture);
    QImage result = blank(image.size().transposed());
    if (result.isNull())
        return result;
    QuarterTurn<false>(image, result).run();
    return result;
}

} // namespace transforms
