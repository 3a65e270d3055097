#pragma once

#include "iconfile/IcoDirectory.h"
#include "model/AppError.h"

#include <QByteArray>
#include <QString>
#include <optional>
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

// Replaces the file at `path` with `bytes` without waiting for the disk: the bytes go to a new
// temporary file in the same folder, which is renamed over the target once whole, so the target
// is the old file or the whole new one, never a part. Making it durable is the caller's part,
// for many files with one flush of their file system. A failure removes the temporary file and
// leaves the target as it was.
std::optional<AppError> replaceFileUnflushed(const QString& path, const QByteArray& bytes);

} // namespace iconfile
