#pragma once

#include "iconfile/IcoDirectory.h"
#include "model/AppError.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>
#include <variant>

namespace iconfile {

// Files beyond this are refused before reading: no icon or picture the editor opens comes near.
inline constexpr qint64 largestFileBytes = qint64(256) * 1024 * 1024;

// The whole file, or the error that kept it from being read (not found, no access, too large,
// not a regular file: a named pipe or a device is refused at once, never waited on).
std::variant<QByteArray, AppError> readFileBytes(const QString& path);

// What tells one state of a file from another: a save by another program changes it.
struct FileStamp {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at `path` as it is now; nullopt when there is none.
std::optional<FileStamp> fileStamp(const QString& path);

// The system calls that put a file's bytes on disk, so that a test can make one of them fail
// the way a full or failing disk does: each returns what the system call returns, with errno.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual ssize_t write(int fd, const char* bytes, size_t count) const;
    virtual int syncData(int fd) const;
    virtual int rename(const char* from, const char* to) const;
};
const FileSystem& systemFileSystem();

// When a written file reaches the disk: before writeFileBytes returns (a save), or with the
// caller's one flush of the whole file system after many files (a batch).
enum class Flush { BeforeReturn, ByCaller };

// Replaces the file at `path` with `bytes` in one step: they go to a temporary file in the same
// folder, are flushed to the disk (unless the caller flushes), and the temporary file is renamed
// over the target. The target must be a regular file or absent: a folder, pipe, device or socket
// is refused and left as it was. On any failure the temporary file is removed and an existing
// file keeps its bytes.
std::optional<AppError> writeFileBytes(const QString& path, const QByteArray& bytes,
                                       const FileSystem& fileSystem = systemFileSystem(),
                                       Flush flush = Flush::BeforeReturn);

// An icon or cursor file with its checked directory; error 481 when it has no directory.
struct IconBytes {
    QByteArray bytes;
    ico::IcoDirectory directory;
};
std::variant<IconBytes, AppError> iconBytes(QByteArray bytes);

} // namespace iconfile
