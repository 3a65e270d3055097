/*
 * Saves an icon in three steps: nothing at all is written when no slot would be saved, the images
 * are then checked against the mode and Custom bit count, and only then are the bytes encoded and
 * handed to writeFileBytes.
 */
#include "iconfile/IconSave.h"

namespace iconfile {

std::optional<AppError> saveIconFile(const QString& path, const icowriter::IconImages& images,
                                     IconMode iconMode, Colour transparent, int customBits,
                                     const FileSystem& fileSystem) {
    if (icowriter::savedSlots(images, iconMode).empty())
        return std::nullopt;
    if (std::optional<AppError> error = icowriter::checkIconImages(images, iconMode, customBits))
        return error;
    return writeFileBytes(path, icowriter::encodeIcon(images, iconMode, transparent, customBits),
                          fileSystem);
}

QString saveFailureMessage(const QString& path, const AppError& error) {
    // The write failure's own text comes first and the path last, as in "message: path".
    return QStringLiteral("%1: %2").arg(icowriter::writeFailureMessage(error), path);
}

} // namespace iconfile
