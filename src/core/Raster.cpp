#include "core/Raster.h"

#include <algorithm>

namespace raster {

QImage filled(QSize size, Colour colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour.toQRgb());
    return image;
}

void fill(QImage& image, const QRect& rect, Colour colour) {
    const QRect clipped = rect.intersected(image.rect());
    const QRgb rgb = colour.toQRgb();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + clipped.left(), line + clipped.right() + 1, rgb);
    }
}

QImage asRgb32(const QImage& image) {
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace raster
