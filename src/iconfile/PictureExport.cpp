#include "iconfile/PictureExport.h"

#include "iconfile/FileBytes.h"
#include "model/Raster.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace {

QImage withTransparency(const QImage& image, Colour transparent) {
    QImage picture = raster::asRgb32(image).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.toQRgb();
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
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
    const QImage picture = bmp ? raster::asRgb32(image) : withTransparency(image, transparent);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bmp ? "bmp" : "png");
    if (!writer.write(picture))
        return AppError{errors::pathFileAccess, writer.errorString()};
    return iconfile::writeFileBytes(path, buffer.data());
}
