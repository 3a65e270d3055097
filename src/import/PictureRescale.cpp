#include "import/PictureRescale.h"

#include "iconfile/FreeImageHandles.h"

#include <algorithm>
#include <cstring>

namespace resample {

namespace {

// A 32-bit FreeImage pixel is laid out as a little-endian QRgb: rows are copied as they are.
static_assert(FI_RGBA_BLUE == 0 && FI_RGBA_GREEN == 1 && FI_RGBA_RED == 2 && FI_RGBA_ALPHA == 3);
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

using freeimage::Bitmap;

AppError noMemory() {
    return errors::make(errors::outOfMemory);
}

} // namespace

std::variant<QImage, AppError> lanczosRescaled(const QImage& source, QSize size) {
    const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Bitmap bitmap(FreeImage_Allocate(premultiplied.width(), premultiplied.height(), 32, 0, 0, 0));
    if (!bitmap || premultiplied.isNull())
        return noMemory();
    const int height = premultiplied.height();
    const std::size_t rowBytes = std::size_t(premultiplied.width()) * 4;
    for (int y = 0; y < height; ++y) // FreeImage keeps the bottom row first
        std::memcpy(FreeImage_GetScanLine(bitmap.get(), height - 1 - y),
                    premultiplied.constScanLine(y), rowBytes);

    const Bitmap rescaled(
        FreeImage_Rescale(bitmap.get(), size.width(), size.height(), FILTER_LANCZOS3));
    if (!rescaled)
        return noMemory();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return noMemory();
    for (int y = 0; y < size.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(
            FreeImage_GetScanLine(rescaled.get(), size.height() - 1 - y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The filter's lobes may ring a colour past its alpha; premultiplied colour cannot be.
            const int alpha = qAlpha(in[x]);
            out[x] = qRgba(std::min(qRed(in[x]), alpha), std::min(qGreen(in[x]), alpha),
                           std::min(qBlue(in[x]), alpha), alpha);
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32);
}

} // namespace resample
