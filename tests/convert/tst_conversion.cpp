#include "convert/Conversion.h"
#include "iconfile/IconFileReader.h"
#include "model/Raster.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The command-line conversion: arguments, errors and exit codes, and what it writes.
class ConversionTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    struct Run {
        int status;
        QString out;
        QString err;
    };
    static Run run(const QStringList& arguments) {
        Run result{};
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.status = runConversion(arguments, out, err);
        out.flush();
        err.flush();
        return result;
    }

private slots:
    void initTestCase() {
        // A 64 x 32 logo: red with a transparent band at the top.
        QImage logo(64, 32, QImage::Format_ARGB32);
        logo.fill(qRgba(255, 0, 0, 255));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 64; ++x)
                logo.setPixel(x, y, qRgba(0, 0, 0, 0));
        QVERIFY(logo.save(path("logo.png")));
    }

    void rejectsBadArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("no files") << QStringList{"--convert"} << 2
                                  << "needs an INPUT and an OUTPUT";
        QTest::newRow("one file") << QStringList{"--convert", "a.png"} << 2 << "needs an INPUT";
        QTest::newRow("bad mode") << QStringList{"--convert", "a", "b", "--mode", "64"} << 2
                                  << "--mode needs";
        QTest::newRow("bad bits") << QStringList{"--convert", "a", "b", "--bits", "8"} << 2
                                  << "--bits needs 24 or 32";
        QTest::newRow("bad colour") << QStringList{"--convert", "a", "b", "--transparent", "red"}
                                    << 2 << "--transparent needs";
        QTest::newRow("unknown option")
            << QStringList{"--convert", "a", "b", "--fast"} << 2 << "unknown option --fast";
        QTest::newRow("missing input") << QStringList{"--convert", "/nonexistent/x.png", "b.ico"}
                                       << 1 << "Error # 76 - Path not found";
    }
    void rejectsBadArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run result = run(arguments);
        QTEST(result.status, "status");
        QVERIFY2(result.err.contains(error), qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1);
    }

    void helpPrintsUsage() {
        const Run result = run({"--help"});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.contains("--convert INPUT OUTPUT"));
    }

    void convertsAPictureToAMultiImageIcon() {
        const QString output = path("logo.ico");
        const Run result = run({"--convert", path("logo.png"), output});
        QCOMPARE(result.status, 0);
        QVERIFY(result.err.isEmpty());
        QCOMPARE(QFileInfo(output).size(), 4150);
        const auto read = readIconFile(output, colours::white);
        const IconFileContents& icon = std::get<IconFileContents>(read);
        QCOMPARE(icon.iconMode, IconMode::Multi);
        // Proportions kept: 32 x 16 in the middle of the 32 x 32 image; its top quarter is the
        // logo's transparent band.
        QCOMPARE(raster::at(icon.large, 16, 0), colours::white);
        QCOMPARE(raster::at(icon.large, 16, 11), colours::white);
        QCOMPARE(raster::at(icon.large, 16, 13), Colour::fromRgb(255, 0, 0));
        QCOMPARE(raster::at(icon.large, 16, 31), colours::white);
        QCOMPARE(raster::at(icon.small, 8, 7), Colour::fromRgb(255, 0, 0));
    }

    void modeBitsAndTransparentColour() {
        const QString output = path("any.ico");
        const Run result = run({"--convert", path("logo.png"), output, "--mode", "any", "--bits",
                                "24", "--transparent", "00FF00"});
        QCOMPARE(result.status, 0);
        QCOMPARE(QFileInfo(output).size(), 7358);
    }

    void failedWriteLeavesNoFile() {
        const QString output = path("no/such/folder/x.ico");
        const Run result = run({"--convert", path("logo.png"), output});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(!QFile::exists(output));
    }
};

QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_conversion.moc"
