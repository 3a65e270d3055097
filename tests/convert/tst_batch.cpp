#include "IcoFixture.h"
#include "WmfFixture.h"

#include "convert/CommandLine.h"
#include "iconfile/IconFileReader.h"
#include "model/Raster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Many files in one run: what is written, what is refused before anything is, and the order of
// the messages when several threads convert.
class BatchTest : public QObject {
    Q_OBJECT

    QTemporaryDir inputs;
    QString input(const QString& name) const { return inputs.filePath(name); }

    struct Run {
        int status;
        QString out;
        QString err;
    };
    static Run run(const QStringList& arguments, QString standardInput = {}) {
        Run result{};
        QTextStream in(&standardInput);
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.status = runCommandLine(arguments, {&in, out, err, false});
        out.flush();
        err.flush();
        return result;
    }

    // Everything in the folder, hidden files included: a leftover temporary file shows here.
    static QStringList filesIn(const QString& folder) {
        return QDir(folder).entryList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static Colour largeImageCentre(const QString& icon) {
        const auto read = readIconFile(icon, colours::white);
        if (!std::holds_alternative<IconFileContents>(read))
            return colours::white;
        return raster::at(std::get<IconFileContents>(read).large, 16, 16);
    }

    void writePicture(const QString& name, QSize size, QRgb colour) {
        QVERIFY(fixture::solid(size, colour).save(input(name)));
    }

    void writeBytes(const QString& name, const QByteArray& bytes) {
        QFile file(input(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void initTestCase() {
        QVERIFY(inputs.isValid());
        writePicture("red.png", {32, 32}, qRgb(255, 0, 0));
        writePicture("green.bmp", {32, 32}, qRgb(0, 255, 0));
        writePicture("blue.png", {48, 48}, qRgb(0, 0, 255));
        writePicture("large.png", {2400, 2400}, qRgb(0, 128, 128));
        writeBytes("broken.png", "\x89PNG\r\n\x1a\n and then nothing a PNG holds");
        writeBytes("notes.png", "plain text");
    }

    // The good ones are written with their pixels; the bad one fails alone, named, and leaves
    // nothing, not even a temporary file.
    void goodAndBadPictures() {
        QTemporaryDir out;
        const Run result = run({"--batch", out.path(), input("red.png"), input("broken.png"),
                                input("green.bmp"), input("blue.png"), "--jobs", "2"});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith("glyphsmith: " + input("broken.png") + ": Error # 481"),
                 qPrintable(result.err));
        QCOMPARE(result.out, QStringLiteral("Converted 3 of 4 pictures; 1 failed.\n"));
        QCOMPARE(filesIn(out.path()), (QStringList{"blue.ico", "green.ico", "red.ico"}));
        QCOMPARE(largeImageCentre(out.filePath("red.ico")), Colour::fromRgb(255, 0, 0));
        QCOMPARE(largeImageCentre(out.filePath("green.ico")), Colour::fromRgb(0, 255, 0));
        QCOMPARE(largeImageCentre(out.filePath("blue.ico")), Colour::fromRgb(0, 0, 255));
    }

    // "-" takes one name a line from standard input, where the command line names it.
    void namesFromStandardInput() {
        QTemporaryDir out;
        const Run result =
            run({"--batch", out.path(), input("red.png"), "-"},
                input("green.bmp") + "\n\n" + input("blue.png") + "\n" + input("notes.png"));
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith("glyphsmith: " + input("notes.png") + ": "),
                 qPrintable(result.err));
        QCOMPARE(result.out, QStringLiteral("Converted 3 of 4 pictures; 1 failed.\n"));
        QCOMPARE(filesIn(out.path()), (QStringList{"blue.ico", "green.ico", "red.ico"}));
    }

    // Refused before any file is written: the run could not do what was asked. IN/ stands for
    // the inputs' folder, OUT for the output folder.
    void refusedBeforeWriting_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("err");
        QTest::newRow("one name from two extensions")
            << QStringList{"red.png", "green.bmp", "red.bmp"}
            << "IN/red.png and IN/red.bmp would both be written to OUT/red.ico";
        QTest::newRow("one input twice")
            << QStringList{"blue.png", "blue.png"} << "IN/blue.png and IN/blue.png would both";
        QTest::newRow("twice from standard input")
            << QStringList{"red.png", "-"} << "IN/green.bmp and IN/green.bmp would both";
    }
    void refusedBeforeWriting() {
        QFETCH(QStringList, names);
        QFETCH(QString, err);
        QTemporaryDir out;
        QStringList arguments{"--batch", out.path()};
        for (const QString& name : names)
            arguments << (name == "-" ? name : input(name));
        const Run result = run(arguments, input("green.bmp") + '\n' + input("green.bmp"));
        QCOMPARE(result.status, 2);
        err.replace("IN/", inputs.path() + '/').replace("OUT", out.path());
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(result.out.isEmpty());
        QVERIFY(filesIn(out.path()).isEmpty());
    }

    // The first input is the slowest and fails last (its output name is taken by a folder);
    // its message still comes first, and each input's message in its place.
    void messagesFollowTheInputs() {
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir("large.ico"));
        const Run result =
            run({"--batch", out.path(), input("large.png"), input("broken.png"), input("red.png"),
                 input("notes.png"), input("missing.png"), "--jobs", "3"});
        QCOMPARE(result.status, 1);
        const QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        const QStringList named = {input("large.png") + ": " + out.filePath("large.ico") +
                                       ": Error # 75 - Is a directory",
                                   input("broken.png") + ": ", input("notes.png") + ": ",
                                   input("missing.png") + ": Error # 53"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(lines[i].startsWith("glyphsmith: " + named[i]), qPrintable(result.err));
        QCOMPARE(result.out, QStringLiteral("Converted 1 of 5 pictures; 4 failed.\n"));
        QCOMPARE(filesIn(out.path()), (QStringList{"large.ico", "red.ico"}));
    }

    // The program itself: names from its standard input, no progress line when the error output
    // is a pipe, and a metafile's text drawn although the command line starts no application
    // until a metafile needs one.
    void theProgramReadsStandardInputAndDrawsMetafileText() {
        wmffixture::Metafile words;
        words.mapMode(8); // MM_ANISOTROPIC
        words.windowOrg(0, 0);
        words.windowExt(2000, 1500);
        words.text("DejaVu Sans", 900, wmffixture::blue, QPoint(100, 1200), "WW");
        writeBytes("words.wmf", words.placeable(QRect(0, 0, 2000, 1500), 1440));
        QTemporaryDir out;
        QProcess program;
        program.start(QStringLiteral(GLYPHSMITH_BUILD_DIR "/glyphsmith"),
                      {"--batch", out.path(), "-", "--mode", "32x32"});
        program.write((input("red.png") + '\n' + input("words.wmf") + '\n').toLocal8Bit());
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.readAllStandardOutput(),
                 QByteArray("Converted 2 of 2 pictures; 0 failed.\n"));
        const auto read = readIconFile(out.filePath("words.ico"), colours::white);
        QVERIFY(std::holds_alternative<IconFileContents>(read));
        const QImage& large = std::get<IconFileContents>(read).large;
        int inked = 0;
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                inked += raster::at(large, x, y) == wmffixture::blue;
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    }
};

QTEST_GUILESS_MAIN(BatchTest)
#include "tst_batch.moc"
