#include "iconfile/FileBytes.h"

#include <QFile>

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

std::variant<IconBytes, AppError> iconBytes(QByteArray bytes) {
    std::optional<ico::IcoDirectory> directory = ico::parseDirectory(bytes);
    if (!directory)
        return errors::make(errors::invalidPicture);
    return IconBytes{std::move(bytes), std::move(*directory)};
}

} // namespace iconfile
