#include "core/Raster.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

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

QImage resizedBox(const QImage& image, QSize size, Colour background) {
    if (image.size() == size)
        return image;
    QImage boxed = filled(size, background);
    QPainter(&boxed).drawImage(0, 0, image);
    return boxed;
}

QImage asRgb32(const QImage& image) {
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

void stretchDraw(QImage& target, const QRect& targetRect, const QImage& source,
                 const QRect& sourceRect) {
    Q_ASSERT(source.rect().contains(sourceRect));
    if (targetRect.isEmpty() || sourceRect.isEmpty() || !source.rect().contains(sourceRect))
        return;
    const QRect clipped = targetRect.intersected(target.rect());
    if (clipped.isEmpty())
        return;
    // Pixel centres: target x maps to source (2 x + 1) * sourceWidth / (2 targetWidth).
    const auto sourceIndex = [](int offset, int sourceLength, int targetLength) {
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
        for (const int column : columns)
            *to++ = from[column];
    }
}

MaskAndSprite maskAndSprite(const QImage& block, Colour key) {
    MaskAndSprite split{QImage(block.size(), QImage::Format_RGB32),
                        QImage(block.size(), QImage::Format_RGB32)};
    const QRgb keyRgb = key.toQRgb();
    const QRgb black = colours::black.toQRgb();
    const QRgb white = colours::white.toQRgb();
    for (int y = 0; y < block.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(block.constScanLine(y));
        QRgb* mask = reinterpret_cast<QRgb*>(split.mask.scanLine(y));
        QRgb* sprite = reinterpret_cast<QRgb*>(split.sprite.scanLine(y));
        for (int x = 0; x < block.width(); ++x) {
            const bool transparent = (from[x] | 0xFF000000u) == keyRgb;
            mask[x] = transparent ? white : black;
            sprite[x] = transparent ? black : from[x] | 0xFF000000u;
        }
    }
    return split;
}

} // namespace raster
