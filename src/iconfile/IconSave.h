#pragma once

#include "iconfile/FileBytes.h"
#include "iconfile/IcoWriter.h"

#include <QString>
#include <optional>

namespace iconfile {

// Saves the icon as writeIconFile describes it, through writeFileBytes: a target that is not a
// regular file is refused, and the bytes are on the disk before they replace the old file.
std::optional<AppError> saveIconFile(const QString& path, const icowriter::IconImages& images,
                                     IconMode iconMode, Colour transparent, int customBits,
                                     const FileSystem& fileSystem = systemFileSystem());

// The text of the message box that reports a failed save, naming the file.
QString saveFailureMessage(const QString& path, const AppError& error);

} // namespace iconfile
