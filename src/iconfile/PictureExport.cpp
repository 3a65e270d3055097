#include "iconfile/PictureExport.h"

#include "model/Raster.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Transparent pixels stay transparent; every other pixel becomes opaque, as it shows over the
// transparent colour.
QImage withTransparency(const QImage& image, Colour transparent) {
    const QImage straight = raster::asArgb32(image);
    QImage picture =
        raster::composedOver(straight, transparent).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return errors::fromFile(file);
    QImageWriter writer(&file, bmp ? "bmp" : "png");
    if (!writer.write(picture)) {
        const AppError error = file.error() != QFileDevice::NoError
                                   ? errors::fromFile(file)
                                   : AppError{errors::pathFileAccess, writer.errorString()};
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return errors::fromFile(file);
    return std::nullopt;
}
