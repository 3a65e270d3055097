#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for the files a test writes; a write that fails ends the test run.
class TempFiles {
public:
    bool valid() const { return folder_.isValid(); }
    QString path(const QString& name) const { return folder_.filePath(name); }
    // `bytes` under a fresh name with the given suffix.
    QString write(const QByteArray& bytes, const QString& suffix) {
        return writeAs(QStringLiteral("file%1.%2").arg(++written_).arg(suffix), bytes);
    }
    // `bytes` under `name`, replacing a file of that name.
    QString writeAs(const QString& name, const QByteArray& bytes) {
        const QString file = path(name);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

private:
    QTemporaryDir folder_;
    int written_ = 0;
};
