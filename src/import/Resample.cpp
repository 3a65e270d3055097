#include "import/Resample.h"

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

// A premultiplied raster as a 32-bit FreeImage bitmap, whose rows run from the bottom up.
Bitmap captured(const QImage& premultiplied) {
    Bitmap bitmap(FreeImage_Allocate(premultiplied.width(), premultiplied.height(), 32, 0, 0, 0));
    if (!bitmap)
        return bitmap;
    const int height = int(FreeImage_GetHeight(bitmap.get()));
    const std::size_t pitch = FreeImage_GetPitch(bitmap.get());
    BYTE* bottom = FreeImage_GetBits(bitmap.get());
    const std::size_t rowBytes = std::size_t(premultiplied.width()) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(bottom + std::size_t(height - 1 - y) * pitch, premultiplied.constScanLine(y),
                    rowBytes);
    return bitmap;
}

// A 32-bit FreeImage bitmap of premultiplied pixels as a Format_ARGB32 raster. A filter whose
// lobes ring may push a colour past its alpha, which premultiplied colour cannot be: it is clamped.
QImage released(FIBITMAP* premultiplied) {
    const int width = int(FreeImage_GetWidth(premultiplied));
    const int height = int(FreeImage_GetHeight(premultiplied));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) { // FreeImage keeps the bottom row first
        const auto* in =
            reinterpret_cast<const QRgb*>(FreeImage_GetScanLine(premultiplied, height - 1 - y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(in[x]);
            out[x] = qRgba(std::min(qRed(in[x]), alpha), std::min(qGreen(in[x]), alpha),
                           std::min(qBlue(in[x]), alpha), alpha);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Premultiplied, a filter weights each colour by its alpha: a transparent pixel adds nothing to
// its neighbours and a target pixel made only of transparent ones stays transparent.
std::variant<QImage, AppError> rescaled(const QImage& source, QSize size,
                                        FREE_IMAGE_FILTER filter) {
    const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (premultiplied.isNull())
        return noMemory();
    const Bitmap bitmap = captured(premultiplied);
    if (!bitmap)
        return noMemory();
    const Bitmap result(FreeImage_Rescale(bitmap.get(), size.width(), size.height(), filter));
    if (!result || FreeImage_GetBPP(result.get()) != 32)
        return noMemory();
    QImage image = released(result.get());
    if (image.isNull())
        return noMemory();
    return image;
}

} // namespace

std::variant<QImage, AppError> boxRescaled(const QImage& source, QSize size) {
    return rescaled(source, size, FILTER_BOX);
}

std::variant<QImage, AppError> lanczosRescaled(const QImage& source, QSize size) {
    return rescaled(source, size, FILTER_LANCZOS3);
}

} // namespace resample

namespace {

std::optional<AppError> rebuild(IconDocument& doc, SlotKind source, SlotKind target) {
    auto result = resample::boxRescaled(doc.slot(source).image, doc.slotSize(target));
    if (AppError* error = std::get_if<AppError>(&result))
        return std::move(*error);
    doc.slot(target).image = std::get<QImage>(std::move(result));
    return std::nullopt;
}

} // namespace

std::optional<AppError> from32to16(IconDocument& doc) {
    return rebuild(doc, SlotKind::Large, SlotKind::Small);
}

std::optional<AppError> from16to32(IconDocument& doc) {
    return rebuild(doc, SlotKind::Small, SlotKind::Large);
}
