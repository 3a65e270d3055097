#pragma once

#include "iconfile/IcoDirectory.h"
#include "model/AppError.h"

#include <QByteArray>
#include <QString>
#include <variant>

namespace iconfile {

// Files beyond this are refused before reading: no icon or picture the editor opens comes near.
inline constexpr qint64 largestFileBytes = qint64(256) * 1024 * 1024;

// The whole file, or the error that kept it from being read (not found, no access, too large).
std::variant<QByteArray, AppError> readFileBytes(const QString& path);

// An icon or cursor file with its checked directory; error 481 when it has no directory.
struct IconBytes {
    QByteArray bytes;
    ico::IcoDirectory directory;
};
std::variant<IconBytes, AppError> iconBytes(QByteArray bytes);

} // namespace iconfile
