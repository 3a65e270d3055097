/*
 * Helpers for 32-bit pixel images: an image filled with one colour, a clipped rectangle fill, a
 * conversion to RGB32, and alpha blending of a picture onto an opaque image. fill and composeAlpha
 * write whole QRgb words into scan lines, so their target must use 32 bits per pixel, as the RGB32
 * images from filled and asRgb32 do.
 */
#include "core/Raster.h"

#include <algorithm>

namespace raster {

QImage filled(QSize size, Colour colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour.toQRgb());
    return image;
}

void fill(QImage& image, const QRect& rect, Colour colour) {
    // Clipping keeps writes inside the image; a rectangle wholly outside gives an empty
    // intersection, whose top lies below its bottom, so the loop does not run.
    const QRect clipped = rect.intersected(image.rect());
    const QRgb rgb = colour.toQRgb();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // QRect's right() is inclusive, hence the +1: left 2 and right 5 fill the four pixels 2 to
        // 5.
        std::fill(line + clipped.left(), line + clipped.right() + 1, rgb);
    }
}

QImage asRgb32(const QImage& image) {
    // Only an image in another format is converted.
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

void composeAlpha(QImage& target, const QImage& source) {
    // Straight ARGB32 keeps each channel unscaled by alpha, as the mix below expects.
    const QImage straight = source.format() == QImage::Format_ARGB32
                                ? source
                                : source.convertToFormat(QImage::Format_ARGB32);
    // Only the overlap of the two sizes is blended; pixels outside it keep their values.
    const int width = std::min(target.width(), straight.width());
    const int height = std::min(target.height(), straight.height());
    for (int y = 0; y < height; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = from[x];
            const unsigned a = qAlpha(c);
            // An opaque pixel replaces the target pixel, and a fully transparent one leaves it
            // unchanged.
            if (a == 255) {
                to[x] = c;
            } else if (a != 0) {
                const QRgb old = to[x];
                const auto mix = [a](unsigned top, unsigned under) {
                    // Rounded weighted average: alpha 128, top 255 over 0 gives (32640 + 127) /
                    // 255 = 128.
                    return (top * a + under * (255 - a) + 127) / 255;
                };
                // qRgb makes the blended pixel opaque.
                to[x] = qRgb(int(mix(qRed(c), qRed(old))), int(mix(qGreen(c), qGreen(old))),
                             int(mix(qBlue(c), qBlue(old))));
            }
        }
    }
}

} // namespace raster
