/*
 * Builds, converts and combines the editor's 32-bit rasters by walking scan lines as arrays of
 * QRgb. Conversions bring any image to straight-alpha ARGB32 or opaque RGB32. stretchDraw samples
 * a source rectangle into a target by pixel centres, either copying pixels or blending them with
 * over. composeRow, composeAlpha, composedOver, shownOver and maskAndSprite all funnel into one
 * row blender, SSE2 for four pixels at a time where available and scalar otherwise, so each of
 * them shows a pixel the same way. Functions that index scan lines directly expect 32-bit formats.
 */
#include "model/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster {

QImage filled(QSize size, Colour colour, QImage::Format format) {
    QImage image(size, format);
    image.fill(colour.toQRgb());
    return image;
}

QImage cleared(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pixels::transparent);
    return image;
}

void fill(QImage& image, const QRect& rect, Colour colour) {
    fillPixels(image, rect, colour.toQRgb());
}

void fillPixels(QImage& image, const QRect& rect, QRgb pixel) {
    // Parts of rect that lie off the image are skipped; an empty intersection runs no rows.
    const QRect clipped = rect.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // QRect's right() is inclusive, hence the + 1 for the end pointer.
        std::fill(line + clipped.left(), line + clipped.right() + 1, pixel);
    }
}

QImage asArgb32(const QImage& image) {
    if (image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage resizedBox(const QImage& image, QSize size) {
    const QImage source = asArgb32(image);
    // At the same size the converted image is returned as it is, without copying rows.
    if (source.size() == size)
        return source;
    QImage boxed = cleared(size);
    // An empty or invalid size gives a null raster, which is returned before any row is touched.
    if (boxed.isNull())
        return boxed;
    // Only the overlap is copied: a 32x32 image boxed to 16x48 keeps its top-left 16x32, and rows
    // 32 to 47 stay transparent.
    const int width = std::min(size.width(), source.width());
    for (int y = 0; y < std::min(size.height(), source.height()); ++y)
        std::memcpy(boxed.scanLine(y), source.constScanLine(y), std::size_t(width) * sizeof(QRgb));
    return boxed;
}

QImage asEditorRaster(const QImage& image) {
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        // Every alpha-0 pixel becomes pixels::transparent, so its former RGB can no longer tell
        // two rasters apart.
        std::replace_if(
            line, line + argb.width(), [](QRgb p) { return qAlpha(p) == 0; }, pixels::transparent);
    }
    return argb;
}

QImage asRgb32(const QImage& image) {
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

namespace {

// `top` drawn over `under` by its alpha, both straight. Over an opaque pixel this is the rounded
// blend of composeAlpha; over a partly transparent one the result's alpha grows and its colour is
// the weighted mean of the two, rounded.
QRgb over(QRgb top, QRgb under) {
    const quint32 a = qAlpha(top);
    // An opaque top replaces the pixel outright.
    if (a == 255)
        return top;
    const quint32 b = qAlpha(under);
    // A clear top leaves the pixel under it, alpha included.
    if (a == 0)
        return under;
    // Both weights carry a factor of 255 against a. Over an opaque pixel, a = 128 gives
    // underWeight 32385, total 65025 and alpha (65025 + 127) / 255 = 255. Over alpha 0,
    // underWeight is 0, so the alpha stays a and each channel stays c. total is never 0 here,
    // since a = 0 has already returned.
    const quint32 underWeight = b * (255 - a); // scaled by 255 against a
    const quint32 total = a * 255 + underWeight;
    const quint32 outAlpha = (total + 127) / 255;
    const auto channel = [&](quint32 c, quint32 d) {
        return (c * a * 255 + d * underWeight + total / 2) / total;
    };
    return qRgba(int(channel(quint32(qRed(top)), quint32(qRed(under)))),
                 int(channel(quint32(qGreen(top)), quint32(qGreen(under)))),
                 int(channel(quint32(qBlue(top)), quint32(qBlue(under)))), int(outAlpha));
}

template <RasterOp op>
void combineRow(QRgb* to, const QRgb* from, const std::vector<int>& columns) {
    // columns holds the source column for each target pixel of the row, so `to` advances once per
    // entry.
    for (const int column : columns) {
        if constexpr (op == RasterOp::Copy)
            *to = from[column];
        else
            *to = over(from[column], *to);
        ++to;
    }
}
} // namespace

QRect stretchDraw(QImage& target, const QRect& targetRect, const QImage& source,
                  const QRect& sourceRect, RasterOp op) {
    Q_ASSERT(source.rect().contains(sourceRect));
    // An empty rect on either side, or a source rect that leaves the source, writes nothing and
    // returns an empty rect; the assert flags the last case in debug builds.
    if (targetRect.isEmpty() || sourceRect.isEmpty() || !source.rect().contains(sourceRect))
        return {};
    const QRect clipped = targetRect.intersected(target.rect());
    if (clipped.isEmpty())
        return {};
    // Pixel centres: target x maps to source (2 x + 1) * sourceWidth / (2 targetWidth).
    const auto sourceIndex = [](int offset, int sourceLength, int targetLength) {
        // 64-bit arithmetic keeps large offsets from overflowing. For a 16-pixel source over 32
        // target pixels, offset 0 maps to 0, offset 5 to 176 / 64 = 2, and offset 31 to 15.
        // Offsets count from targetRect, not from the clipped rect, so clipping does not shift the
        // sampling.
        return int((2 * std::int64_t(offset) + 1) * sourceLength /
                   (2 * std::int64_t(targetLength)));
    };
    std::vector<int> columns(std::size_t(clipped.width()));
    for (int x = clipped.left(); x <= clipped.right(); ++x)
        columns[std::size_t(x - clipped.left())] =
            sourceRect.left() +
            sourceIndex(x - targetRect.left(), sourceRect.width(), targetRect.width());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const int sourceY =
            sourceRect.top() +
            sourceIndex(y - targetRect.top(), sourceRect.height(), targetRect.height());
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
        QRgb* to = reinterpret_cast<QRgb*>(target.scanLine(y)) + clipped.left();
        // The op is chosen once per row, so the per-pixel loop never branches on it.
        if (op == RasterOp::Copy)
            combineRow<RasterOp::Copy>(to, from, columns);
        else
            combineRow<RasterOp::Over>(to, from, columns);
    }
    return clipped;
}

MaskAndSprite maskAndSprite(const QImage& image, Colour key) {
    // An RGB32 image has no usable alpha, so its transparency comes from the key colour instead.
    const bool keyed = image.format() == QImage::Format_RGB32;
    const QImage straight = keyed ? image : asArgb32(image);
    MaskAndSprite split{QImage(straight.size(), QImage::Format_RGB32),
                        QImage(straight.size(), QImage::Format_RGB32)};
    const QRgb keyRgb = key.toQRgb();
    const QRgb black = colours::black.toQRgb();
    const QRgb white = colours::white.toQRgb();
    // shown is reused for every row; under is one row of the key, shared by all rows.
    std::vector<QRgb> shown(std::size_t(straight.width()));
    const std::vector<QRgb> under(std::size_t(straight.width()), keyRgb);
    for (int y = 0; y < straight.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        QRgb* mask = reinterpret_cast<QRgb*>(split.mask.scanLine(y));
        QRgb* sprite = reinterpret_cast<QRgb*>(split.sprite.scanLine(y));
        // Blending each pixel over the key row gives the opaque colour the sprite shows;
        // transparent pixels get black instead.
        composeRow(from, under.data(), shown.data(), straight.width());
        for (int x = 0; x < straight.width(); ++x) {
            const bool transparent =
                keyed ? (from[x] | 0xFF000000u) == keyRgb : qAlpha(from[x]) == 0;
            mask[x] = transparent ? white : black;
            sprite[x] = transparent ? black : shown[std::size_t(x)];
        }
    }
    return split;
}

namespace {

// One row of the composition: out[x] = top[x] drawn by its alpha over under[x]. `under` may be
// `out`. Per channel (c * a + old * (255 - a) + 127) / 255, computed as t = c * a + old * (255 - a)
// + 128, (t + (t >> 8)) >> 8, which is exactly that for every t below 65536; alpha 255 gives the
// source and alpha 0 keeps the target.
void blendRowScalar(const QRgb* top, const QRgb* under, QRgb* out, int width) {
    for (int x = 0; x < width; ++x) {
        const quint32 c = top[x];
        const quint32 old = under[x];
        const quint32 a = c >> 24;
        const quint32 keep = 255 - a;
        // Red and blue share one word, a 16-bit lane each.
        quint32 redBlue = (c & 0xFF00FF) * a + (old & 0xFF00FF) * keep + 0x800080;
        // Adding t >> 8 before the last shift divides by 255 with rounding, and the masks keep one
        // byte per lane. For c = 255 and a = 255: t = 65153, 65153 + 254 = 65407, and 65407 >> 8 =
        // 255.
        redBlue = (redBlue + (redBlue >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
        quint32 green = (c >> 8 & 0xFF) * a + (old >> 8 & 0xFF) * keep + 0x80;
        // Green's result already sits in bits 8 to 15, its place in a QRgb, so masking with 0xFF00
        // positions it without a shift.
        green = (green + (green >> 8)) & 0xFF00;
        // The alpha of `under` is never read: every output pixel is opaque.
        out[x] = 0xFF000000u | redBlue | green;
    }
}

#if defined(__SSE2__)
// The same arithmetic on four pixels at a time, one 16-bit lane per channel.
__m128i blendChannels(__m128i top, __m128i under) {
    // After widening, each pixel is four 16-bit lanes with alpha last; both shuffles copy lane 3
    // of each pixel into all four of its lanes.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(top, 0xFF), 0xFF);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i sum =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(top, alpha), _mm_mullo_epi16(under, keep)),
                      _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}

void blendRow(const QRgb* top, const QRgb* under, QRgb* out, int width) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + x));
        // unpacklo widens pixels 0 and 1 to 16-bit lanes, and unpackhi widens pixels 2 and 3.
        const __m128i low = blendChannels(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(old, zero));
        const __m128i high =
            blendChannels(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(old, zero));
        // packus narrows the lanes back to bytes; OR-ing in 0xFF000000 overwrites the blended
        // alpha lane, so each pixel is opaque.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
    // The 0 to 3 pixels left over go through the scalar path. Each group is loaded before it is
    // stored, so out may be under.
    blendRowScalar(top + x, under + x, out + x, width - x);
}
#else
void blendRow(const QRgb* top, const QRgb* under, QRgb* out, int width) {
    blendRowScalar(top, under, out, width);
}
#endif

} // namespace

void composeRow(const QRgb* top, const QRgb* under, QRgb* out, int width) {
    blendRow(top, under, out, width);
}

QRgb shownOver(QRgb pixel, Colour background) {
    const QRgb under = background.toQRgb();
    QRgb out = 0;
    // A one-pixel scalar row gives the same value the SSE2 path computes, since both use identical
    // arithmetic.
    blendRowScalar(&pixel, &under, &out, 1);
    return out;
}

void composeAlpha(QImage& target, const QImage& source) {
    const QImage straight = asArgb32(source);
    // Only the overlap of the two images is blended. The target is read and written in place as
    // 32-bit pixels, and every blended pixel ends up opaque.
    const int width = std::min(target.width(), straight.width());
    const int height = std::min(target.height(), straight.height());
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        blendRow(reinterpret_cast<const QRgb*>(straight.constScanLine(y)), line, line, width);
    }
}

QImage composedOver(const QImage& source, Colour background) {
    const QImage straight = asArgb32(source);
    QImage composed(straight.size(), QImage::Format_RGB32);
    // An empty source gives a null raster, which is returned as it is.
    if (composed.isNull())
        return composed;
    const std::vector<QRgb> under(std::size_t(straight.width()), background.toQRgb());
    for (int y = 0; y < straight.height(); ++y)
        blendRow(reinterpret_cast<const QRgb*>(straight.constScanLine(y)), under.data(),
                 reinterpret_cast<QRgb*>(composed.scanLine(y)), straight.width());
    return composed;
}

QImage keyedToAlpha(const QImage& image, Colour key) {
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Only the RGB bits are compared, so a pixel matches whatever its alpha.
    const QRgb keyRgb = key.toQRgb() & 0x00FFFFFFu;
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == keyRgb)
                line[x] = keyRgb;
    }
    return argb;
}

} // namespace raster
