/*
 * Writes the edited image out as a PNG or BMP file. exportFormat picks the format from the path's
 * suffix and otherwise uses the dialog's filter. exportPicture composes the image over the
 * transparent colour and encodes it into a memory buffer with QImageWriter. Only after encoding
 * succeeds are the bytes handed to writeFileBytes.
 */
#include "iconfile/PictureExport.h"

#include "iconfile/FileBytes.h"
#include "model/Raster.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace {

// Transparent pixels stay transparent; every other pixel becomes opaque, as it shows over the
// transparent colour.
QImage withTransparency(const QImage& image, Colour transparent) {
    const QImage straight = raster::asArgb32(image);
    QImage picture =
        raster::composedOver(straight, transparent).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Alpha is read from the straight copy rather than the composed picture, so only pixels
        // fully clear in the source are cleared; one of alpha 1 stays opaque.
        const QRgb* from = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(from[x]) == 0)
                line[x] = pixels::transparent;
    }
    return picture;
}

} // namespace

PictureFormat exportFormat(const QString& path, PictureFormat chosenFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("dib"))
        return PictureFormat::Bmp;
    return chosenFilter;
}

std::optional<AppError> exportPicture(const QString& path, const QImage& image, Colour transparent,
                                      PictureFormat format) {
    const bool bmp = format == PictureFormat::Bmp;
    const QImage picture =
        bmp ? raster::composedOver(image, transparent) : withTransparency(image, transparent);
    // Encoding into memory first means a writer error returns before anything is done to the file
    // at path.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bmp ? "bmp" : "png");
    if (!writer.write(picture))
        return AppError{errors::pathFileAccess, writer.errorString()};
    return iconfile::writeFileBytes(path, buffer.data());
}
