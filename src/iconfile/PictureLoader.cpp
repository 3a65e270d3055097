#include "iconfile/PictureLoader.h"

#include "iconfile/FileBytes.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "iconfile/MetafileHeader.h"
#include "iconfile/MetafileRenderer.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace {

bool fitsCustomSlot(QSize size) {
    return size.width() <= maxCustomSide && size.height() <= maxCustomSide;
}

// Valid entries in the order they are tried: those that fit the Custom slot, largest first, then
// the others in file order.
std::vector<const ico::IcoEntry*> pictureCandidates(const ico::IcoDirectory& directory) {
    std::vector<const ico::IcoEntry*> candidates;
    for (const ico::IcoEntry& entry : directory.entries)
        if (entry.valid())
            candidates.push_back(&entry);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ico::IcoEntry* a, const ico::IcoEntry* b) {
                         const bool aFits = fitsCustomSlot(a->size);
                         const bool bFits = fitsCustomSlot(b->size);
                         if (aFits != bFits)
                             return aFits;
                         if (!aFits)
                             return false;
                         return qint64(a->size.width()) * a->size.height() >
                                qint64(b->size.width()) * b->size.height();
                     });
    return candidates;
}

QImage onBackground(const QImage& picture, Colour background) {
    if (!picture.hasAlphaChannel())
        return raster::asRgb32(picture);
    return raster::composedOver(picture, background);
}

std::variant<QImage, AppError> loadIconPicture(const QString& path, Colour background) {
    const auto read = iconfile::readIconBytes(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    const auto& [bytes, directory] = std::get<iconfile::IconBytes>(read);
    for (const ico::IcoEntry* entry : pictureCandidates(directory)) {
        const std::vector<QImage> pages = ico::decodeEntries(bytes, {entry});
        if (!pages.front().isNull())
            return onBackground(pages.front(), background);
    }
    return errors::make(errors::invalidPicture);
}

AppError readerError(const QImageReader& reader, const QString& path) {
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return errors::make(QFileInfo::exists(path) ? errors::permissionDenied
                                                    : errors::fileNotFound);
    case QImageReader::DeviceError:
        return errors::make(errors::pathFileAccess);
    default:
        return errors::make(errors::invalidPicture);
    }
}

std::variant<QImage, AppError> loadMetafile(const QString& path, Colour background) {
    const auto read = iconfile::readFileBytes(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    return renderMetafile(std::get<QByteArray>(read), background);
}

// Qt has no metafile reader: a file it does not know is a metafile when its header says so.
bool startsLikeMetafile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           wmf::looksLikeMetafile(file.read(wmf::placeableHeaderBytes + wmf::standardHeaderBytes));
}

bool isIconFormat(const QByteArray& format) {
    return format == "ico" || format == "cur";
}

} // namespace

std::variant<QImage, AppError> loadPicture(const QString& path, Colour background) {
    const QFileInfo info(path);
    if (!info.exists())
        return errors::make(info.absoluteDir().exists() ? errors::fileNotFound
                                                        : errors::pathNotFound);
    if (info.isDir())
        return errors::isDirectory();
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("cur") || suffix == QLatin1String("ico"))
        return loadIconPicture(path, background);
    if (suffix == QLatin1String("wmf"))
        return loadMetafile(path, background);

    QImageReader reader(path);
    if (isIconFormat(reader.format()))
        return loadIconPicture(path, background);
    if (reader.format().isEmpty() && startsLikeMetafile(path))
        return loadMetafile(path, background);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > largestPicturePixels)
        return errors::make(errors::outOfMemory);
    const QImage picture = reader.read();
    if (picture.isNull())
        return readerError(reader, path);
    return onBackground(picture, background);
}
