#include "import/Resample.h"

#include "iconfile/FreeImageHandles.h"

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

// A 32-bit FreeImage bitmap of premultiplied pixels as a new Format_ARGB32 raster.
QImage released(FIBITMAP* premultiplied) {
    const int width = int(FreeImage_GetWidth(premultiplied));
    const int height = int(FreeImage_GetHeight(premultiplied));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const std::size_t pitch = FreeImage_GetPitch(premultiplied);
    const BYTE* bottom = FreeImage_GetBits(premultiplied);
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bottom + std::size_t(height - 1 - y) * pitch, rowBytes);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::variant<QImage, AppError> boxRescaledWithAlpha(const QImage& source, QSize size) {
    // Premultiplied, the box filter weights each colour by its alpha.
    const Bitmap bitmap = captured(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    if (!bitmap)
        return noMemory();
    const Bitmap rescaled(FreeImage_Rescale(bitmap.get(), size.width(), size.height(), FILTER_BOX));
    if (!rescaled || FreeImage_GetBPP(rescaled.get()) != 32)
        return noMemory();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return noMemory();
    const std::size_t pitch = FreeImage_GetPitch(rescaled.get());
    const BYTE* bottom = FreeImage_GetBits(rescaled.get());
    const std::size_t rowBytes = std::size_t(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(result.scanLine(y), bottom + std::size_t(size.height() - 1 - y) * pitch,
                    rowBytes);
    return result.convertToFormat(QImage::Format_ARGB32);
}

std::variant<QImage, AppError> boxRescaled(const QImage& source, QSize size) {
    const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (premultiplied.isNull())
        return noMemory();
    const Bitmap bitmap = captured(premultiplied);
    if (!bitmap)
        return noMemory();
    const Bitmap rescaled(FreeImage_Rescale(bitmap.get(), size.width(), size.height(), FILTER_BOX));
    if (!rescaled)
        return noMemory();
    QImage result = released(rescaled.get());
    if (result.isNull())
        return noMemory();
    return result;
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
