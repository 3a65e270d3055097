/*
 * Builds slot sets, formats the list of sizes shown for images kept from a file, and makes and
 * inspects ARGB32 slot rasters. sizesText sorts and deduplicates sizes for display, and
 * keptSizesText and keptImagesLabel feed it the kept entries' dimensions. An empty kept list gives
 * an empty label. hasPartialAlpha stops at the first pixel whose alpha lies strictly between 0 and
 * 255.
 */
#include "model/IconImages.h"

#include <QStringList>
#include <algorithm>

IconImages IconImages::ofSlots(QImage small, QImage large, QImage custom) {
    IconImages images;
    images.imageSlots = {ImageSlot{std::move(small), true, true},
                         ImageSlot{std::move(large), true, true},
                         ImageSlot{std::move(custom), true, true}};
    return images;
}

QString sizesText(std::vector<QSize> sizes) {
    // Sizes are ordered by area, then by width: 32x16 and 16x32 both cover 512 pixels, so 16x32
    // comes first, and both come after 16x16.
    std::stable_sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
        return std::pair(a.width() * a.height(), a.width()) <
               std::pair(b.width() * b.height(), b.width());
    });
    // Equal sizes sort next to each other: one of each is named.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    QStringList texts;
    texts.reserve(qsizetype(sizes.size()));
    for (QSize size : sizes)
        texts << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return texts.join(QStringLiteral(", "));
}

QString keptSizesText(const std::vector<KeptEntry>& kept) {
    std::vector<QSize> sizes;
    for (const KeptEntry& entry : kept)
        sizes.emplace_back(entry.width, entry.height);
    return sizesText(std::move(sizes));
}

QString keptImagesLabel(const std::vector<KeptEntry>& kept) {
    if (kept.empty())
        return {};
    return QStringLiteral("Also in this file: %1 (kept as they are)").arg(keptSizesText(kept));
}

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

bool hasPartialAlpha(const QImage& argb) {
    // Without an alpha channel every pixel is opaque, so none is partial.
    if (!argb.hasAlphaChannel())
        return false;
    // The image is converted only when it is not already ARGB32, so the loop can read scan lines
    // as QRgb.
    const QImage pixels =
        argb.format() == QImage::Format_ARGB32 ? argb : argb.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255)
                return true;
        }
    }
    return false;
}
