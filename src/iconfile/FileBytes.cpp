#include "iconfile/FileBytes.h"

#include "iconfile/ReaderLimits.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace iconfile {

namespace {

// The error QFile gives for the same file: the one place that names open failures.
AppError openError(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return errors::make(errors::pathFileAccess); // it failed a moment ago
    return errors::fromFile(file);
}

// Closes the descriptor when the read is over, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// What a path names when it is not a regular file, for the message that refuses it.
std::optional<QString> specialKind(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

AppError notAFile(const QString& kind) {
    return {errors::pathFileAccess, QStringLiteral("Is %1, not a file").arg(kind)};
}

// The error of a failed system call while saving.
AppError saveError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return errors::make(errors::diskFull);
    case EACCES:
    case EPERM:
    case EROFS:
        return errors::make(errors::permissionDenied);
    case ENOENT:
    case ENOTDIR:
        return errors::make(errors::pathNotFound);
    case EISDIR:
        return errors::isDirectory();
    default:
        return {errors::pathFileAccess, QString::fromLocal8Bit(std::strerror(error))};
    }
}

// The permissions a new file does not get. Read from the kernel's status of the process, since
// umask() can only tell it by changing it, which races with conversions on other threads.
mode_t processUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(value);
            }
    return 022;
}

// A temporary file beside the target that is removed unless it was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const QByteArray& target) : name_(target + ".XXXXXX") {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    }
    ~TemporaryFile() {
        closeFile();
        if (!kept_)
            ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const char* name() const { return name_.constData(); }
    int closeFile() {
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return result;
    }
    void keep() { kept_ = true; }

private:
    QByteArray name_;
    int fd_ = -1;
    bool kept_ = false;
};

} // namespace

std::optional<FileStamp> fileStamp(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

ssize_t FileSystem::write(int fd, const char* bytes, size_t count) const {
    return ::write(fd, bytes, count);
}
int FileSystem::syncData(int fd) const {
    return ::fdatasync(fd);
}
int FileSystem::rename(const char* from, const char* to) const {
    return ::rename(from, to);
}

const FileSystem& systemFileSystem() {
    static const FileSystem system;
    return system;
}

std::optional<AppError> writeFileBytes(const QString& path, const QByteArray& bytes,
                                       const FileSystem& fileSystem, Flush flush) {
    // A link is followed: the file it names is replaced, the link stays.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray target = QFile::encodeName(canonical.isEmpty() ? path : canonical);
    struct stat status {};
    mode_t mode = 0666;
    if (::stat(target.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return errors::isDirectory();
        if (const std::optional<QString> kind = specialKind(status.st_mode))
            return notAFile(*kind);
        // Replacing a file we may not write to would go round its permissions; one marked
        // read-only for everybody stays so, even for the superuser.
        if ((status.st_mode & 0222) == 0)
            return errors::make(errors::permissionDenied);
        if (::access(target.constData(), W_OK) != 0)
            return saveError(errno);
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return saveError(errno);
    } else {
        mode &= ~processUmask();
    }

    TemporaryFile temporary(target);
    if (temporary.fd() < 0)
        return saveError(errno);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = fileSystem.write(temporary.fd(), bytes.constData() + written,
                                           size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? errors::make(errors::diskFull) : saveError(errno);
        written += n;
    }
    if (::fchmod(temporary.fd(), mode) != 0 ||
        (flush == Flush::BeforeReturn && fileSystem.syncData(temporary.fd()) != 0) ||
        temporary.closeFile() != 0)
        return saveError(errno);
    if (fileSystem.rename(temporary.name(), target.constData()) != 0)
        return saveError(errno);
    temporary.keep();
    return std::nullopt;
}

// Plain system calls: the reader opens many small files, and QFile's own bookkeeping costs
// more than the read itself.
std::variant<QByteArray, AppError> readFileBytes(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a named pipe waits for a writer, maybe for ever.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || S_ISDIR(status.st_mode))
        return openError(path);
    if (const std::optional<QString> kind = specialKind(status.st_mode))
        return notAFile(*kind);
    if (status.st_size > largestFileBytes) {
        AppError error = errors::make(errors::outOfMemory);
        error.description +=
            QStringLiteral(": the file is %1 bytes, more than the %2 a file may have")
                .arg(qint64(status.st_size))
                .arg(largestFileBytes);
        return error;
    }

    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read =
            ::read(file.get(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return AppError{errors::pathFileAccess, qt_error_string(errno)};
        if (read == 0)
            break; // the file shrank since its size was taken
        filled += read;
    }
    bytes.truncate(filled);
    return bytes;
}

std::variant<IconBytes, AppError> iconBytes(QByteArray bytes) {
    std::optional<ico::IcoDirectory> directory = ico::parseDirectory(bytes);
    if (!directory)
        return errors::make(errors::invalidPicture);
    if (ico::readCost(bytes, *directory, limits::readerBudget) > limits::readerBudget) {
        AppError error = errors::make(errors::invalidPicture);
        error.description += QStringLiteral(": its %1 images would take more than the %2 bytes "
                                            "that reading a file may use (too many or too "
                                            "large images)")
                                 .arg(directory->declaredCount)
                                 .arg(limits::readerBudget);
        return error;
    }
    return IconBytes{std::move(bytes), std::move(*directory)};
}

} // namespace iconfile
