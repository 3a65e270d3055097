/*
 * Tests the conversion command line by calling runCommandLine with string streams: help, version
 * and argument errors with their exit codes, pictures, metafiles and icons written as icon files,
 * the sizes each mode writes, warnings for images left out, and that a failure leaves no output
 * file. initTestCase writes every input once into a temporary folder; the tests read results back
 * both through readIconFile and by parsing the icon directory bytes with sizesIn. Exit status 0
 * means success, 1 a failed read or write, 2 a refused command line.
 */
#include "IcoFixture.h"
#include "WmfFixture.h"

#include "convert/CommandLine.h"
#include "convert/Conversion.h"
#include "iconfile/IconFileReader.h"
#include "model/Raster.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The command line without a window: arguments, errors and exit codes, and what it writes.
class ConversionTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    struct Run {
        int status;
        QString out;
        QString err;
    };
    // Collects what the command line prints; the streams are flushed before returning because
    // QTextStream buffers, and an unflushed stream would leave the strings short.
    static Run run(const QStringList& arguments) {
        Run result{};
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.status = runCommandLine(arguments, out, err);
        out.flush();
        err.flush();
        return result;
    }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Reads the icon directory straight from the file bytes, so the order of images in the file is
    // checked too: byte 4 is the image count, and entry i's width and height are bytes 6 + 16i and
    // 7 + 16i, where 0 stands for 256. A file that will not open gives an empty list.
    static QList<QSize> sizesIn(const QString& icon) {
        QFile file(icon);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        QList<QSize> sizes;
        for (int i = 0; i < quint8(bytes[4]); ++i) {
            const auto side = [&](int at) {
                return quint8(bytes[at]) == 0 ? 256 : quint8(bytes[at]);
            };
            sizes << QSize(side(6 + 16 * i), side(7 + 16 * i));
        }
        return sizes;
    }

    // A solid image stored at 24 bits, the form the icon fixtures use for the ordinary sizes.
    static fixture::Entry entry(QSize size, QRgb colour) {
        fixture::Entry e;
        e.image = fixture::solid(size, colour);
        e.bits = 24;
        return e;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // A 64 x 32 logo: red with a transparent band at the top.
        QImage logo(64, 32, QImage::Format_ARGB32);
        logo.fill(qRgba(255, 0, 0, 255));
        // The top 8 of the 32 rows, a quarter of the logo, are fully transparent; later tests find
        // this band in the scaled images.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 64; ++x)
                logo.setPixel(x, y, qRgba(0, 0, 0, 0));
        QVERIFY(logo.save(path("logo.png")));
        QVERIFY(logo.save(path("favicon.ico"), "png")); // what many sites serve
        QVERIFY(fixture::solid({460, 230}, qRgb(0, 0, 255)).save(path("wide.png")));
        // A folder whose name looks like a picture, so that an input which is a directory can be
        // tested.
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));

        const QRgb green = qRgb(0, 255, 0);
        writeFile("three.ico", fixture::iconFile({entry({16, 16}, green), entry({32, 32}, green),
                                                  entry({48, 48}, green)}));
        // Holds only a 32 x 32 image, so modes that need another size have nothing to write.
        writeFile("large.ico", fixture::iconFile({entry({32, 32}, green)}));
        fixture::Entry big;
        big.image = fixture::solid({256, 256}, qRgb(0, 0, 255));
        big.encoding = fixture::Encoding::Png;
        writeFile("big.ico", fixture::iconFile({big}));
        QByteArray cut = fixture::iconFile(
            {entry({16, 16}, green), entry({32, 32}, green), entry({48, 48}, green)});
        // Keeps only the bytes up to 10 past fixture::blockAt(cut, 2), so one of the three images
        // cannot be read; warnsOfImagesLeftOut expects the other two.
        writeFile("cut.ico", cut.first(fixture::blockAt(cut, 2) + 10));
        std::vector<fixture::Entry> five;
        for (int side : {16, 24, 32, 48})
            five.push_back(entry({side, side}, green));
        five.push_back(big);
        // Four 24-bit sizes and the 256 x 256 PNG entry, for a mode that keeps just one of them.
        writeFile("five.ico", fixture::iconFile(five));
    }

    void usageAndErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a pattern the output must match
        QTest::addColumn<QString>("err"); // text the one error line holds; empty: no error
        // Status 0 with text on standard output and nothing on standard error; rows that fail use
        // the pattern ^$ to require empty output.
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "^Usage: glyphsmith"
                            << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "--convert INPUT OUTPUT"
                                << "";
        QTest::newRow("help among others")
            << QStringList{"--convert", "a", "--help"} << 0 << "--size WxH"
            << "";
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << "^glyphsmith \\d+\\.\\d+\\.\\d+\\n$"
            << "";
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "^$"
                                              << "glyphsmith: unknown option -x (see --help)";
        QTest::newRow("unknown long option") << QStringList{"icon.ico", "--fast"} << 2 << "^$"
                                             << "unknown option --fast";
        QTest::newRow("a lone dash") << QStringList{"-"} << 2 << "^$"
                                     << "unknown option -";
        QTest::newRow("unknown option in a conversion")
            << QStringList{"--convert", "a", "b", "--fast"} << 2 << "^$"
            << "unknown option --fast";
        QTest::newRow("no files") << QStringList{"--convert"} << 2 << "^$"
                                  << "needs an INPUT and an OUTPUT";
        QTest::newRow("one file") << QStringList{"--convert", "a.png"} << 2 << "^$"
                                  << "needs an INPUT";
        QTest::newRow("bad mode") << QStringList{"--convert", "a", "b", "--mode", "64"} << 2 << "^$"
                                  << "--mode needs";
        QTest::newRow("bad bits") << QStringList{"--convert", "a", "b", "--bits", "8"} << 2 << "^$"
                                  << "--bits needs 24 or 32";
        QTest::newRow("bad colour")
            << QStringList{"--convert", "a", "b", "--transparent", "red"} << 2 << "^$"
            << "--transparent needs";
        // --size takes WxH with both sides from 1 to 230, so a zero side, 231, a missing side, a
        // sign and an over-long side are all refused.
        for (const char* size : {"0x5", "231x10", "64", "64x", "x64", "-3x4", "1000x1"})
            QTest::addRow("size %s", size)
                << QStringList{"--convert", "a", "b", "--size", size} << 2 << "^$"
                << "--size needs a width and a height from 1 to 230";
        // Files that cannot be read give status 1 rather than the usage error 2.
        QTest::newRow("missing input")
            << QStringList{"--convert", "/nonexistent/x.png", "b.ico"} << 1 << "^$"
            << "Error # 76 - Path not found";
        QTest::newRow("a folder as input")
            << QStringList{"--convert", path("folder.png"), path("x.ico")} << 1 << "^$"
            << "folder.png: Error # 75 - Is a directory";
        QTest::newRow("a folder named .ico as input")
            << QStringList{"--convert", dir.path() + "/", path("x.ico")} << 1 << "^$"
            << "Is a directory";
        QTest::newRow("--size for an icon with its own sizes")
            << QStringList{"--convert", path("three.ico"), path("x.ico"), "--size", "20x20"} << 2
            << "^$"
            << "--size is for pictures";
        QTest::newRow("a mode the icon has no image for")
            << QStringList{"--convert", path("large.ico"), path("x.ico"), "--mode", "16x16"} << 1
            << "^$"
            << "the icon has no 16x16 image to write";
        QTest::newRow("any for an icon without a custom image")
            << QStringList{"--convert", path("large.ico"), path("x.ico"), "--mode", "any"} << 1
            << "^$"
            << "no custom-size image";
    }
    void usageAndErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Every row must be something the program runs without a window, or it would never reach
        // runCommandLine outside the tests.
        QVERIFY(isCommandLineRequest(arguments) || arguments.contains("--convert"));
        const Run result = run(arguments);
        QTEST(result.status, "status");
        QVERIFY2(QRegularExpression(out).match(result.out).hasMatch(), qPrintable(result.out));
        if (err.isEmpty()) {
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        } else {
            QVERIFY2(result.err.contains(err), qPrintable(result.err));
            QCOMPARE(result.err.count('\n'), 1);
        }
        // Many rows name x.ico as the output; whatever the error, it must not exist afterwards.
        QVERIFY(!QFile::exists(path("x.ico")));
    }

    void fileNamesAloneOpenTheWindow() {
        QVERIFY(!isCommandLineRequest({}));
        QVERIFY(!isCommandLineRequest({"icon.ico"}));
        QVERIFY(!isCommandLineRequest({"my", "icon.ico"}));
        // File names alone open the editor; any option added to them makes a command-line request.
        QVERIFY(isCommandLineRequest({"icon.ico", "-v"}));
    }

    void convertsAPictureToAMultiImageIcon() {
        const QString output = path("logo.ico");
        const Run result = run({"--convert", path("logo.png"), output});
        QCOMPARE(result.status, 0);
        QVERIFY(result.err.isEmpty());
        // Adds up as a 6-byte header, two 16-byte directory entries, the 32 x 32 image at 24 bits
        // (40 + 3072 + 128 mask bytes) and the 16 x 16 one (40 + 768 + 64).
        QCOMPARE(QFileInfo(output).size(), 4150);
        const auto read = readIconFile(output);
        const IconFileContents& icon = std::get<IconFileContents>(read);
        QCOMPARE(icon.iconMode, IconMode::Multi);
        // Proportions kept: 32 x 16 in the middle of the 32 x 32 image; its top quarter is the
        // logo's transparent band.
        const QImage large = icon.slotImage(SlotKind::Large);
        // The 64 x 32 logo becomes 32 x 16 on rows 8 to 23, so its transparent quarter is rows 8
        // to 11; row 0 and row 31 lie outside the picture.
        QCOMPARE(qAlpha(large.pixel(16, 0)), 0);
        QCOMPARE(qAlpha(large.pixel(16, 11)), 0);
        QCOMPARE(large.pixel(16, 13), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(large.pixel(16, 31)), 0);
        // In the small image the logo is 16 x 8 on rows 4 to 11 with its band on rows 4 and 5, so
        // row 7 is red.
        QCOMPARE(icon.slotImage(SlotKind::Small).pixel(8, 7), qRgb(255, 0, 0));
    }

    // A metafile is a picture like the others: its own 64 x 32 pixels go into each slot with
    // their proportions kept. One that cannot be drawn fails with the loader's message.
    void convertsAMetafile() {
        const QString input = path("shapes.wmf");
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A 64 x 32 metafile scales to 32 x 16 in the 32 x 32 slot and starts at row 8, hence the
        // 8 + in the rows checked below.
        file.write(wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 96));
        file.close();
        const QString output = path("shapes.ico");
        const Run result = run({"--convert", input, output, "--mode", "32x32"});
        QCOMPARE(result.status, 0);
        const auto read = readIconFile(output);
        const QImage large = std::get<IconFileContents>(read).slotImage(SlotKind::Large);
        QCOMPARE(large.pixel(7, 8 + 5), wmffixture::red.toQRgb());
        QCOMPARE(large.pixel(23, 8 + 7), wmffixture::blue.toQRgb());
        QCOMPARE(qAlpha(large.pixel(16, 2)), 0);    // above the picture
        QCOMPARE(qAlpha(large.pixel(0, 8 + 1)), 0); // unpainted by it: clear, as in the editor

        // The same input is overwritten with 15 bytes that are not a drawable metafile, to check
        // the loader's error and that no output is left.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("\xd7\xcd\xc6\x9a truncated", 15));
        file.close();
        const QString failed = path("truncated.ico");
        const Run truncated = run({"--convert", input, failed});
        QCOMPARE(truncated.status, 1);
        QVERIFY2(truncated.err.contains("Error # 481 - Invalid picture"),
                 qPrintable(truncated.err));
        QVERIFY(!QFile::exists(failed));
    }

    // What each conversion writes: the images in file order and the bytes of the file.
    void writesTheImagesAsked_data() {
        QTest::addColumn<QStringList>("arguments"); // after INPUT and OUTPUT
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("fileSize");    // 0: not checked
        QTest::addColumn<QString>("leftOut"); // the warning's sizes; empty: no warning
        using L = QList<QSize>;
        // 8510 bytes: one 64 x 32 image at 32 bits (40 + 8192 + 256 mask bytes) after the 22-byte
        // header and entry; the 24-bit row below is 2048 bytes, one byte per pixel, smaller.
        QTest::newRow("any: the picture's own size")
            << QStringList{"--mode", "any"} << "logo.png" << L{{64, 32}} << 8510 << "";
        QTest::newRow("any at 24 bits")
            << QStringList{"--mode", "any", "--bits", "24", "--transparent", "00FF00"} << "logo.png"
            << L{{64, 32}} << 6462 << "";
        QTest::newRow("any: scaled down into 230x230")
            << QStringList{"--mode", "any"} << "wide.png" << L{{230, 115}} << 0 << "";
        QTest::newRow("any with --size") << QStringList{"--mode", "any", "--size", "20x10"}
                                         << "logo.png" << L{{20, 10}} << 0 << "";
        // The small and large images come first in the file, then the picture at its own size as
        // the custom image.
        QTest::newRow("all for a picture") << QStringList{"--mode", "all"} << "logo.png"
                                           << L{{32, 32}, {16, 16}, {64, 32}} << 0 << "";
        QTest::newRow("a favicon.ico holding a PNG")
            << QStringList{"--mode", "any"} << "favicon.ico" << L{{64, 32}} << 8510 << "";
        QTest::newRow("an icon keeps all its images")
            << QStringList{} << "three.ico" << L{{32, 32}, {16, 16}, {48, 48}} << 0 << "";
        QTest::newRow("all for a 32x32 icon")
            << QStringList{"--mode", "all"} << "large.ico" << L{{32, 32}} << 3262 << "";
        QTest::newRow("a 256x256 icon keeps its image")
            << QStringList{} << "big.ico" << L{{256, 256}} << 0 << "";
        QTest::newRow("a 256x256 icon, all sizes")
            << QStringList{"--mode", "all"} << "big.ico" << L{{256, 256}} << 0 << "";
        // Multi keeps only 32 x 32 and 16 x 16, so the 256 x 256 image is named in the warning.
        QTest::newRow("a 256x256 icon made MultiImage")
            << QStringList{"--mode", "multi"} << "big.ico" << L{{32, 32}, {16, 16}} << 4150
            << "256x256";
        QTest::newRow("five images, 32x32 asked")
            << QStringList{"--mode", "32x32"} << "five.ico" << L{{32, 32}} << 3262
            << "16x16, 24x24, 48x48, 256x256";
    }
    void writesTheImagesAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(int, fileSize);
        const QString output = path("out.ico");
        QFETCH(QString, leftOut);
        const Run result = run(QStringList{"--convert", path(input), output} + arguments);
        QCOMPARE(result.status, 0);
        // A conversion that drops images prints exactly one warning line naming the input and the
        // sizes left out; otherwise standard error stays empty.
        QCOMPARE(result.err, leftOut.isEmpty() ? QString()
                                               : QStringLiteral("glyphsmith: %1: the output "
                                                                "leaves out %2\n")
                                                     .arg(path(input), leftOut));
        QTEST(sizesIn(output), "sizes");
        if (fileSize > 0)
            QCOMPARE(QFileInfo(output).size(), fileSize);
        // Every image holds the input's colour: nothing was written blank.
        const auto read = readIconFile(output);
        QVERIFY(std::holds_alternative<IconFileContents>(read));
        const IconFileContents& icon = std::get<IconFileContents>(read);
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom}) {
            const QImage image = icon.slotImage(kind);
            if (!image.isNull())
                QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2 + 1)), 255);
        }
        // Removed so the next row writes out.ico afresh.
        QFile::remove(output);
    }

    void warnsOfImagesLeftOut() {
        const QString output = path("cut-out.ico");
        const Run result = run({"--convert", path("cut.ico"), output});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, path("cut.ico").prepend("glyphsmith: ") +
                                 ": 1 of the 3 images in this file could not be read and were "
                                 "left out.\n");
        // The two readable images are written, in the file order of sizesIn: 32 x 32, then 16 x
        // 16.
        QCOMPARE(sizesIn(output), (QList<QSize>{{32, 32}, {16, 16}}));
    }

    void customSizeForAPicture_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("custom");
        // The picture is scaled to fit 230 x 230 with its proportions kept and is never enlarged:
        // 460 x 230 halves to 230 x 115, and 100 x 1000 becomes 23 x 230.
        QTest::newRow("fits") << QSize(64, 32) << QSize(64, 32);
        QTest::newRow("230 square fits") << QSize(230, 230) << QSize(230, 230);
        QTest::newRow("square") << QSize(256, 256) << QSize(230, 230);
        QTest::newRow("wide") << QSize(460, 230) << QSize(230, 115);
        QTest::newRow("tall") << QSize(100, 1000) << QSize(23, 230);
        // The short side would scale to 0.046; it stays 1 pixel, so no side reaches 0.
        QTest::newRow("a line") << QSize(5000, 1) << QSize(230, 1);
    }
    void customSizeForAPicture() {
        QFETCH(QSize, picture);
        QTEST(customSizeFor(picture), "custom");
    }

    void failedWriteLeavesNoFile() {
        // The output's folder does not exist, so the write fails: status 1, one error line, and no
        // file.
        const QString output = path("no/such/folder/x.ico");
        const Run result = run({"--convert", path("logo.png"), output});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(!QFile::exists(output));
    }
};

QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_conversion.moc"
