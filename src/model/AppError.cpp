/*
 * Turns error numbers into user-facing AppError values and maps failed Qt file operations onto
 * those numbers. make gives each known number its fixed description and any other number a generic
 * one. fromFile checks the path and the device's error in a fixed order, so that the most specific
 * cause wins.
 */
#include "model/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString AppError::message() const {
    // For example, number 53 with "File not found" gives "Error # 53 - File not found".
    return QStringLiteral("Error # %1 - %2").arg(number).arg(description);
}

namespace errors {

AppError make(int number) {
    switch (number) {
    case cancelled:
        return {number, QStringLiteral("Cancel was selected.")};
    case invalidArgument:
        return {number, QStringLiteral("Invalid procedure call or argument")};
    case outOfMemory:
        return {number, QStringLiteral("Out of memory")};
    case fileNotFound:
        return {number, QStringLiteral("File not found")};
    case diskFull:
        return {number, QStringLiteral("Disk full")};
    case permissionDenied:
        return {number, QStringLiteral("Permission denied")};
    case pathFileAccess:
        return {number, QStringLiteral("Path/File access error")};
    case pathNotFound:
        return {number, QStringLiteral("Path not found")};
    case invalidPicture:
        return {number, QStringLiteral("Invalid picture")};
    // An unknown number is kept, with a generic description.
    default:
        return {number, QStringLiteral("Application-defined or object-defined error")};
    }
}

AppError isDirectory() {
    return {pathFileAccess, QStringLiteral("Is a directory")};
}

AppError fromFile(const QFileDevice& file) {
    const QFileInfo info(file.fileName());
    // This is checked first, so a folder is reported as such rather than as a permission or
    // missing-file error.
    if (info.isDir())
        return isDirectory();
    // A resource error is reported as a full disk before any path test runs.
    if (file.error() == QFileDevice::ResourceError)
        return make(diskFull);
    if (!info.absoluteDir().exists())
        return make(pathNotFound);
    // A save file is only ever written, even when it failed to open.
    const bool writing = file.openMode() & QIODevice::WriteOnly ||
                         file.error() == QFileDevice::WriteError ||
                         qobject_cast<const QSaveFile*>(&file) != nullptr;
    // A file being written need not exist yet, so its absence counts as fileNotFound only when
    // reading.
    if (!writing && !info.exists())
        return make(fileNotFound);
    if (file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError)
        return make(permissionDenied);
    // Anything else keeps the device's own error text under pathFileAccess.
    return {pathFileAccess, file.errorString()};
}

} // namespace errors
