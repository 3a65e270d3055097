#include "iconfile/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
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

// The error of a failed write, open or rename of `path`, from the system's error number.
AppError writeError(const QString& path, int number) {
    switch (number) {
    case ENOENT:
    case ENOTDIR:
        return errors::make(errors::pathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
        return errors::make(errors::permissionDenied);
    case ENOSPC:
    case EDQUOT:
        return errors::make(errors::diskFull);
    case EISDIR:
        return errors::isDirectory();
    default:
        return AppError{
            errors::pathFileAccess,
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), qt_error_string(number))};
    }
}

// A name beside `target` that no other writer of this or another process picks: the process
// number and a counter, hidden by its leading dot.
QByteArray temporaryNameFor(const QString& target) {
    static std::atomic<unsigned> counter{0};
    const QFileInfo info(target);
    return QFile::encodeName(info.path() + QStringLiteral("/.%1.%2-%3.tmp")
                                               .arg(info.fileName())
                                               .arg(::getpid())
                                               .arg(counter.fetch_add(1)));
}

} // namespace

// Plain system calls: the reader opens many small files, and QFile's own bookkeeping costs
// more than the read itself.
std::variant<QByteArray, AppError> readFileBytes(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const Descriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || S_ISDIR(status.st_mode))
        return openError(path);
    if (status.st_size > largestFileBytes)
        return errors::make(errors::outOfMemory);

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

std::optional<AppError> replaceFileUnflushed(const QString& path, const QByteArray& bytes) {
    QByteArray temporary;
    int fd = -1;
    do {
        temporary = temporaryNameFor(path);
        // 0666 less the umask: the permissions a new file of the editor's Save gets.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && (errno == EEXIST || errno == EINTR));
    if (fd < 0)
        return writeError(path, errno);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote =
            ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that takes nothing without an error means the disk had no room.
            const int number = wrote < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.constData());
            return writeError(path, number);
        }
        written += wrote;
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), QFile::encodeName(path)) != 0) {
        const int number = errno;
        ::unlink(temporary.constData());
        return writeError(path, number);
    }
    return std::nullopt;
}

std::variant<IconBytes, AppError> iconBytes(QByteArray bytes) {
    std::optional<ico::IcoDirectory> directory = ico::parseDirectory(bytes);
    if (!directory)
        return errors::make(errors::invalidPicture);
    return IconBytes{std::move(bytes), std::move(*directory)};
}

} // namespace iconfile
