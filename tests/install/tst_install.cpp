// The desktop files and an install into a temporary prefix.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Compile-time definitions that expand to string literals.
const QString buildDir = QStringLiteral(GLYPHSMITH_BUILD_DIR);
const QString sourceDir = QStringLiteral(GLYPHSMITH_SOURCE_DIR);

// A status of -1 stands for a run that timed out or crashed; output holds standard output and
// standard error together.
struct Result {
    int status = -1;
    QString output;
};

Result run(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Merged channels put the validator's messages from either stream into output, and so into the
    // failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A start failure or a two-minute timeout gives the default Result: status -1, empty output.
    if (!process.waitForFinished(120000))
        return {};
    // A crash reports -1 rather than its exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}
} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void theDesktopEntryValidates() {
        if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
        const Result result = run(QStringLiteral("desktop-file-validate"),
                                  {sourceDir + QStringLiteral("/resources/glyphsmith.desktop")});
        // A pass needs exit code 0 and no output at all, so warnings alone fail the test.
        QVERIFY2(result.status == 0 && result.output.trimmed().isEmpty(),
                 qPrintable(result.output));
    }

    void theApplicationIconFileHoldsBothSizes() {
        QImageReader ico(buildDir + QStringLiteral("/glyphsmith.ico"));
        QCOMPARE(ico.imageCount(), 2);
        QList<QSize> sizes;
        for (int i = 0; i < ico.imageCount(); ++i) {
            QVERIFY(ico.jumpToImage(i));
            sizes << ico.read().size();
        }
        // The images must be read in this order: 32 x 32 first, then 16 x 16.
        QCOMPARE(sizes, (QList<QSize>{{32, 32}, {16, 16}}));
    }

    void anInstallHoldsTheProgramTheGuideTheEntryAndTheIcons() {
        QTemporaryDir prefix;
        // cmake --install copies the build into the temporary prefix in place of the configured
        // one; the prefix is deleted when the test ends.
        const Result result =
            run(QStringLiteral(GLYPHSMITH_CMAKE),
                {QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix.path()});
        QVERIFY2(result.status == 0, qPrintable(result.output));
        QStringList expected{QStringLiteral("bin/glyphsmith"),
                             QStringLiteral("share/doc/glyphsmith/help.pdf"),
                             QStringLiteral("share/doc/glyphsmith/README.md"),
                             QStringLiteral("share/applications/glyphsmith.desktop"),
                             QStringLiteral("share/glyphsmith/glyphsmith.ico")};
        // Seven hicolor sizes, for example share/icons/hicolor/48x48/apps/glyphsmith.png.
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/glyphsmith.png").arg(side);
        for (const QString& file : expected)
            QVERIFY2(QFileInfo(prefix.filePath(file)).isFile(), qPrintable(file));
        // isFile() above does not check the execute permission, so it is checked here.
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/glyphsmith"))).isExecutable());
        // Help finds the installed guide from the installed program's folder.
        QVERIFY(QFileInfo::exists(
            prefix.filePath(QStringLiteral("bin/../share/doc/glyphsmith/help.pdf"))));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
