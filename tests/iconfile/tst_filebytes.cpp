#include "iconfile/FileBytes.h"
#include "iconfile/IcoWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using iconfile::FileSystem;

namespace {

// What a save must leave as it was: the kind, the identity and the bytes of a path.
struct PathState {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    QByteArray bytes;
    bool operator==(const PathState&) const = default;
};

PathState stateOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    PathState state{true, status.st_mode, status.st_ino, {}};
    QFile file(path);
    if (S_ISREG(status.st_mode) && file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    return state;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
}

// The disk as it fails: one of the calls of a save returns an error.
class FailingFileSystem : public FileSystem {
public:
    enum class Call { Write, Sync };
    FailingFileSystem(Call call, int error) : call_(call), error_(error) {}

    ssize_t write(int fd, const char* bytes, size_t count) const override {
        if (call_ == Call::Write)
            return fail();
        return FileSystem::write(fd, bytes, count);
    }
    int syncData(int fd) const override {
        if (call_ == Call::Sync)
            return fail();
        return FileSystem::syncData(fd);
    }

private:
    int fail() const {
        errno = error_;
        return -1;
    }
    Call call_;
    int error_;
};

} // namespace

Q_DECLARE_METATYPE(FailingFileSystem::Call)

class FileBytesTest : public QObject {
    Q_OBJECT

private slots:
    // A save onto anything but a regular file (or nothing) is refused with a message naming the
    // target, which stays as it was; nothing is left beside it.
    void refusesTargetsThatAreNotFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << "pipe"
                                    << "WriteDataToFile 75 Is a named pipe, not a file";
        QTest::newRow("device") << "device"
                                << "WriteDataToFile 75 Is a device, not a file";
        QTest::newRow("folder") << "folder"
                                << "WriteDataToFile 75 Is a directory";
        QTest::newRow("read-only file") << "read-only"
                                        << "WriteDataToFile 70 Permission denied";
        QTest::newRow("missing folder") << "missing"
                                        << "WriteDataToFile 76 Path not found";
    }
    void refusesTargetsThatAreNotFiles() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("target.ico"));
        const QByteArray native = QFile::encodeName(path);
        if (kind == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        if (kind == "device")
            path = QStringLiteral("/dev/null");
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.ico")));
        if (kind == "read-only") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an older icon");
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
        }
        if (kind == "missing")
            path = dir.filePath(QStringLiteral("missing/target.ico"));
        const PathState before = stateOf(path);
        const QStringList around = entries(dir.path());

        const std::optional<AppError> error = iconfile::writeFileBytes(path, "new bytes");
        QVERIFY(error);
        QFETCH(QString, message);
        QCOMPARE(icowriter::writeFailureMessage(path, *error), message + ": " + path);
        QVERIFY(stateOf(path) == before);
        QCOMPARE(entries(dir.path()), around);
    }

    // The bytes are on the disk before they replace the old file: a failed write or flush is an
    // error, the old file keeps its bytes and the temporary file is gone.
    void failedFlushKeepsTheOldFile_data() {
        QTest::addColumn<FailingFileSystem::Call>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("number");
        QTest::newRow("sync: I/O error") << FailingFileSystem::Call::Sync << EIO << 75;
        QTest::newRow("sync: no space") << FailingFileSystem::Call::Sync << ENOSPC << 61;
        QTest::newRow("write: no space") << FailingFileSystem::Call::Write << ENOSPC << 61;
    }
    void failedFlushKeepsTheOldFile() {
        QFETCH(FailingFileSystem::Call, call);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.ico"));
        QVERIFY(!iconfile::writeFileBytes(path, "an older icon"));
        const PathState before = stateOf(path);

        const std::optional<AppError> failed =
            iconfile::writeFileBytes(path, "new bytes", FailingFileSystem(call, error));
        QVERIFY(failed);
        QTEST(failed->number, "number");
        QVERIFY(stateOf(path) == before);
        QCOMPARE(entries(dir.path()), QStringList{"icon.ico"});
    }

    // A save that works replaces the file, keeps its permissions and follows a link to it; a new
    // file gets the permissions the umask leaves.
    void replacesTheFileALinkNames() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.ico"));
        QVERIFY(!iconfile::writeFileBytes(path, "an older icon"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const QString link = dir.filePath(QStringLiteral("link.ico"));
        QVERIFY(QFile::link(path, link));
        QVERIFY(!iconfile::writeFileBytes(link, "new bytes"));
        QCOMPARE(stateOf(path).bytes, QByteArray("new bytes"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(stateOf(path).mode & 0777, mode_t(0600));
        QCOMPARE(entries(dir.path()), (QStringList{"icon.ico", "link.ico"}));

        const mode_t mask = ::umask(027);
        const QString fresh = dir.filePath(QStringLiteral("fresh.ico"));
        const std::optional<AppError> error = iconfile::writeFileBytes(fresh, "bytes");
        ::umask(mask);
        QVERIFY(!error);
        QCOMPARE(stateOf(fresh).mode & 0777, mode_t(0640));
    }

    // Reading waits on nothing: a named pipe without a writer or a device is refused at once.
    void readsOnlyRegularFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << "pipe"
                                    << "Error # 75 - Is a named pipe, not a file";
        QTest::newRow("device") << "device"
                                << "Error # 75 - Is a device, not a file";
    }
    void readsOnlyRegularFiles() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("input.ico"));
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else
            path = QStringLiteral("/dev/zero");
        const auto read = iconfile::readFileBytes(path);
        QVERIFY(std::holds_alternative<AppError>(read));
        QTEST(std::get<AppError>(read).message(), "message");
    }
};

QTEST_GUILESS_MAIN(FileBytesTest)
#include "tst_filebytes.moc"
