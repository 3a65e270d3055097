#include "iconfile/FileBytes.h"

#include <QFile>

namespace iconfile {

std::variant<QByteArray, AppError> readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return errors::fromFile(file);
    if (file.size() > largestFileBytes)
        return errors::make(errors::outOfMemory);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return errors::fromFile(file);
    return bytes;
}

} // namespace iconfile
