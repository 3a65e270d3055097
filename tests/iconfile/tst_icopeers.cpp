/*
 * Runs the icon reader and the converter over other projects' .ico and .cur test files found under
 * GLYPHSMITH_TESTDATA, and skips the tests when that variable is unset or no files are found.
 * Files whose relative path starts with a mustFail prefix must be refused with invalidPicture.
 * Every other file must open, and where a PNG reference rendering exists for it, the decoded
 * cursor or the one slot of the reference's size must match the reference within 2 per channel.
 * The second test converts each Mozilla reftest file with convertFile, parses the written icon and
 * requires some entry of the reference's size to match the premultiplied reference. referencePath
 * maps each file to its reference, and slotOfReference returns a slot only when the directory
 * holds exactly one entry of that size.
 */
#include "ReaderChecks.h"

#include "convert/Conversion.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace readerchecks;

// Every .ico and .cur of other projects' test suites: each opens or fails cleanly, and where the
// project ships its expected rendering of an image that lands in a slot, the slot matches it.
class IcoPeersTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's tag is the path relative to ico-peers, and mustFail's prefixes are matched
    // against it. Sorting keeps the row order fixed whatever order the directory walk yields.
    void readsPeerFiles_data() {
        QTest::addColumn<QString>("path");
        const QString root = qEnvironmentVariable("GLYPHSMITH_TESTDATA");
        if (root.isEmpty())
            QSKIP("GLYPHSMITH_TESTDATA is not set");
        const QDir peers(root + QStringLiteral("/ico-peers"));
        QDirIterator it(peers.path(), {QStringLiteral("*.ico"), QStringLiteral("*.cur")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        if (paths.isEmpty())
            QSKIP("no peer files");
        for (const QString& path : paths)
            QTest::newRow(qPrintable(peers.relativeFilePath(path))) << path;
    }
    void readsPeerFiles() {
        QFETCH(QString, path);
        // The data tag, not the absolute path, is compared, so the prefixes stay valid wherever
        // GLYPHSMITH_TESTDATA points.
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        // Damaged on purpose, or not what an icon decoder may trust.
        static const QStringList mustFail = {
            QStringLiteral("image-rs/bad/"),
            QStringLiteral("mozilla-reftest/ico-bmp-corrupted/"),
            QStringLiteral("image-rs/regression/ico/crash-"), // block past the end, RLE
            QStringLiteral("image-rs/regression/ico/oom-"),   // PNG 469762080 wide; block past end
            QStringLiteral("pillow/decompression_bomb.ico"),  // 65535 x 65535 in a 16 x 16 entry
            QStringLiteral("pillow/hopper_unexpected.ico"),   // directory 16 x 32, header 16 x 16
            QStringLiteral("pillow/mask_"),                   // 8-byte blocks
            QStringLiteral("pillow/no_cursors.cur"),          // no entries
        };
        // The match is on the start of the path, so one entry such as "pillow/mask_" covers every
        // file whose name begins that way.
        const bool expectFailure = std::any_of(
            mustFail.begin(), mustFail.end(), [&](const QString& p) { return name.startsWith(p); });
        // Cursors are loaded as pictures through loadPicture. Icons are read into slots through
        // readIconFile, and then the slot of the reference's size is picked out.
        const bool cursor = path.endsWith(QLatin1String(".cur"));

        QImage decoded;
        if (cursor) {
            const auto result = loadPicture(path, transparentKey);
            if (const AppError* error = std::get_if<AppError>(&result)) {
                QVERIFY2(expectFailure, qPrintable(error->message()));
                // A refusal must be the invalid-picture error; any other error number, such as a
                // file error, fails the row even when failure is expected.
                QCOMPARE(error->number, errors::invalidPicture);
                return;
            }
            QVERIFY2(!expectFailure, "opened a file that must fail");
            decoded = std::get<QImage>(result);
        } else {
            const auto result = readIconFile(path);
            if (const AppError* error = std::get_if<AppError>(&result)) {
                QVERIFY2(expectFailure, qPrintable(error->message()));
                QCOMPARE(error->number, errors::invalidPicture);
                return;
            }
            QVERIFY2(!expectFailure, "opened a file that must fail");
            decoded = slotOfReference(path, std::get<IconFileContents>(result));
        }
        // A file with no reference, no single slot of the reference's size, or a decoded image of
        // another size only had to open, and nothing more is compared.
        const QImage reference = QImage(referencePath(path));
        if (reference.isNull() || decoded.isNull() || decoded.size() != reference.size())
            return;
        // The reference is drawn over an opaque image filled with key. Its transparent parts
        // therefore take the same flat form that the decoded image is compared in, within 2 per
        // channel.
        QImage expected(reference.size(), QImage::Format_RGB32);
        expected.fill(key);
        QPainter(&expected).drawImage(0, 0, reference);
        const QString diff = difference(decoded, expected, 2);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Every icon and cursor of Mozilla's reftests, converted as the command line converts it by
    // default, holds an image of its reference rendering's size with the reference's pixels.
    void convertedIconsKeepTheReference_data() {
        QTest::addColumn<QString>("path");
        const QString root = qEnvironmentVariable("GLYPHSMITH_TESTDATA");
        if (root.isEmpty())
            QSKIP("GLYPHSMITH_TESTDATA is not set");
        const QDir reftests(root + QStringLiteral("/ico-peers/mozilla-reftest"));
        QDirIterator it(reftests.path(), {QStringLiteral("*.ico"), QStringLiteral("*.cur")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext()) {
            const QString path = it.next();
            // The corrupted reftest files are expected to fail, so they have nothing to convert
            // and are left out.
            if (!path.contains(QLatin1String("/ico-bmp-corrupted/")))
                paths << path;
        }
        paths.sort();
        if (paths.isEmpty())
            QSKIP("no reftest files");
        for (const QString& path : paths)
            QTest::newRow(qPrintable(reftests.relativeFilePath(path))) << path;
    }
    void convertedIconsKeepTheReference() {
        QFETCH(QString, path);
        // In premultiplied form a fully transparent pixel has all four channels at zero, so the
        // colour it hides does not count in the comparison.
        const QImage reference =
            QImage(referencePath(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!reference.isNull());
        QTemporaryDir dir;
        ConversionOptions options;
        options.input = path;
        options.output = dir.filePath(QStringLiteral("converted.ico"));
        QString errors;
        QTextStream err(&errors);
        // convertFile is run with only input and output set, so the conversion uses the command
        // line's defaults; 0 means it succeeded.
        QCOMPARE(convertFile(options, err), 0);

        QFile file(options.output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::optional<ico::IcoDirectory> directory = ico::parseDirectory(bytes);
        QVERIFY(directory);
        // Only valid entries of exactly the reference's size are decoded. The test passes as soon
        // as any one of them matches, and if none decodes, diff keeps the "no image" message.
        std::vector<const ico::IcoEntry*> entries;
        for (const ico::IcoEntry& entry : directory->entries)
            if (entry.valid() && entry.size == reference.size())
                entries.push_back(&entry);
        // The message is replaced by the last comparison's result, so a failing row reports the
        // last entry that was tried.
        QString diff = QStringLiteral("no image of the reference's size");
        for (const QImage& image : ico::decodeEntries(bytes, entries)) {
            if (image.isNull())
                continue;
            diff = premultipliedDifference(
                image.convertToFormat(QImage::Format_ARGB32_Premultiplied), reference, 2);
            if (diff.isEmpty())
                break;
        }
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

private:
    // Empty when every channel of every premultiplied pixel is within `tolerance`.
    static QString premultipliedDifference(const QImage& got, const QImage& expected,
                                           int tolerance) {
        // The loops run over got's size and index expected the same way, so both images must be
        // the same size. Each pixel is split into its four 8-bit channels by shifts of 0, 8, 16
        // and 24. For example #80FF0000 against #80FD0000 differs by 2 in red, which passes at
        // tolerance 2, while #80FC0000 would fail.
        for (int y = 0; y < got.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < got.width(); ++x)
                for (int shift : {0, 8, 16, 24})
                    if (std::abs(int(a[x] >> shift & 0xFF) - int(b[x] >> shift & 0xFF)) > tolerance)
                        return QStringLiteral("pixel (%1, %2) is #%3, the reference #%4")
                            .arg(x)
                            .arg(y)
                            .arg(a[x], 8, 16, QChar('0'))
                            .arg(b[x], 8, 16, QChar('0'));
        }
        return {};
    }

    // image-rs keeps its references in a parallel tree and adds .png to the whole name, so
    // .../image-rs/images/ico/images/a.ico becomes .../image-rs/reference/ico/images/a.ico.png.
    // Every other file swaps its suffix, so dir/x.cur becomes dir/x.png.
    static QString referencePath(const QString& path) {
        QString reference = path;
        const QString images = QStringLiteral("/image-rs/images/ico/images/");
        if (reference.contains(images))
            return reference.replace(images, QStringLiteral("/image-rs/reference/ico/images/")) +
                   QStringLiteral(".png");
        return reference.left(reference.lastIndexOf('.')) + QStringLiteral(".png");
    }

    // The slot holding the file's one image of the reference's size, if it has just one.
    static QImage slotOfReference(const QString& path, const IconFileContents& contents) {
        const QImage reference(referencePath(path));
        if (reference.isNull())
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const std::optional<ico::IcoDirectory> directory = ico::parseDirectory(file.readAll());
        if (!directory)
            return {};
        // Only valid entries of the reference's exact size are counted.
        const auto sameSize = std::count_if(
            directory->entries.begin(), directory->entries.end(),
            [&](const ico::IcoEntry& e) { return e.valid() && e.size == reference.size(); });
        // With zero or several entries of that size, it cannot be told which one the matching slot
        // came from, so the comparison is skipped.
        if (sameSize != 1)
            return {};
        // The slots are tried in the order Small, Large, Custom. The first one of the reference's
        // size is composed over transparentKey, which is the same key the cursor path passes to
        // loadPicture.
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom}) {
            const QImage slot = contents.slotImage(kind);
            if (slot.size() == reference.size())
                return raster::composedOver(slot, transparentKey);
        }
        return {};
    }
};

QTEST_GUILESS_MAIN(IcoPeersTest)
#include "tst_icopeers.moc"
