/*
 * Tests that opening an icon file and saving it again keeps every image, the order of the saved
 * directory, exact alpha and any block it did not edit. It also tests that Qt's reader, icotool,
 * Pillow and ImageMagick read what the writer and the --sizes conversion produce. Helpers in the
 * anonymous namespace build ICO bytes from fixture entries, read directory fields straight from
 * the bytes, decode every entry and describe the first pixel mismatch as a string that is empty on
 * success. Each test reads, then writes with icowriter::writeIconFile or convertFile, then reads
 * again and compares. All tests share one TempFiles, and every save through files_ reuses the name
 * saved.ico, so each one overwrites the last. Rows whose external program is missing are skipped
 * rather than failed.
 */
#include "ReaderChecks.h"

#include "convert/Conversion.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace readerchecks;
using fixture::Entry;

namespace {

// The images for the three slots: iconOf picks small for side 16, large for side 32 and custom for
// any other side. The expected arrays in the peer tests rely on this mapping.
const QImage small = colourful;
const QImage large = fixture::enlarged(colourful, 2);
const QImage custom = fixture::enlarged(colourful, 3);

// An icon file with the fixture image of each size asked for, in the given order.
QByteArray iconOf(const QList<int>& sides) {
    // Each entry is a 32-bit BMP, so the rows of keepsEveryImage vary only the sizes and their
    // order, never the encoding or depth.
    std::vector<Entry> entries;
    for (int side : sides)
        entries.push_back(bmp(side == 16 ? small : side == 32 ? large : custom, 32));
    return fixture::iconFile(entries);
}

// Reads the directory straight from the bytes. Byte 4 is the low byte of the ICO image count, and
// each record begins with its width byte, where 0 means 256. For example, a saved 16/24/32/48/256
// set yields {16, 24, 32, 48, 0}.
QList<int> sidesIn(const QByteArray& icon) {
    QList<int> sides;
    for (int i = 0; i < quint8(icon[4]); ++i)
        sides << quint8(icon[fixture::recordAt(i)]);
    return sides;
}

// A file that cannot be opened gives an empty array, so the comparisons that follow fail instead
// of the test crashing.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when `peer` (with alpha) shows `fixtureImage`: transparent where the fixture is, the
// same colour and opaque elsewhere.
QString peerDifference(const QImage& peer, const QImage& fixtureImage) {
    // A size mismatch is reported before any pixel is read, so the loop below never indexes
    // outside the fixture.
    if (peer.size() != fixtureImage.size())
        return QStringLiteral("size %1x%2").arg(peer.width()).arg(peer.height());
    const QImage got = peer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb p = got.pixel(x, y);
            const QRgb e = fixtureImage.pixel(x, y);
            // Where the fixture is transparent, the peer's colour is ignored and only its alpha
            // must be 0. Elsewhere the peer must be fully opaque with identical RGB. For example,
            // #00ffffff against a transparent fixture pixel passes, and #fe102030 against opaque
            // #ff102030 fails on alpha.
            const bool same = qAlpha(e) == 0 ? qAlpha(p) == 0
                                             : qAlpha(p) == 255 && (p & 0xFFFFFF) == (e & 0xFFFFFF);
            if (!same)
                return QStringLiteral("pixel (%1, %2) is #%3")
                    .arg(x)
                    .arg(y)
                    .arg(p, 8, 16, QChar('0'));
        }
    return {};
}

// The program that runs Pillow, if one does.
QString pythonWithPillow() {
    // The absolute path is tried before whatever python3 is first on PATH. A candidate is accepted
    // only if "import PIL" exits normally with code 0 within 30 seconds. An empty result makes the
    // Pillow rows skip.
    for (const QString& candidate :
         {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess python;
        python.start(candidate, {"-c", "import PIL"});
        if (python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
            python.exitCode() == 0)
            return candidate;
    }
    return {};
}

// ImageMagick's convert, if it is the real one.
QString imageMagick() {
    const QString program = QStandardPaths::findExecutable("convert");
    if (program.isEmpty())
        return {};
    QProcess convert;
    convert.start(program, {"-version"});
    // Another program called convert may exist on PATH, so the version text must name ImageMagick
    // before it is used.
    if (!convert.waitForFinished(30000) || !convert.readAllStandardOutput().contains("ImageMagick"))
        return {};
    return program;
}

// A picture whose alpha runs through every value: 0 at the left edge, 255 at the right, the
// colour changing down the rows.
QImage softPicture(int side) {
    // Side must be at least 2, because alpha divides by side - 1.
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qRgba(y * 255 / side, 255 - y * 255 / side, 90, x * 255 / (side - 1));
    }
    return image;
}

// Every image of an icon file, decoded, by its size and in file order.
std::vector<QImage> imagesOf(const QByteArray& file) {
    const std::optional<ico::IcoDirectory> directory = ico::parseDirectory(file);
    if (!directory)
        return {};
    // The pointers point into directory->entries, which lives until this function returns, so they
    // stay valid for the whole decodeEntries call.
    std::vector<const ico::IcoEntry*> entries;
    for (const ico::IcoEntry& entry : directory->entries)
        entries.push_back(&entry);
    // Returns an empty vector when the directory cannot be parsed, so size checks in the callers
    // catch unreadable output.
    return ico::decodeEntries(file, entries);
}

// Empty when the images hold the same alpha everywhere and the same colour wherever the alpha
// is not 0.
QString alphaDifference(const QImage& actual, const QImage& expected) {
    return firstDifference(actual, expected, QImage::Format_ARGB32, [](QRgb p, QRgb q) {
        // The lambda reports a mismatch when alpha differs or when the expected pixel is visible
        // and any channel differs. Colour under alpha 0 may change freely, because a writer may
        // store anything there.
        return qAlpha(p) != qAlpha(q) || (qAlpha(q) != 0 && p != q);
    });
}

// Empty when alpha is equal and the premultiplied colour within `tolerance` everywhere.
QString premultipliedDifference(const QImage& actual, const QImage& expected, int tolerance = 1) {
    return firstDifference(
        actual, expected, QImage::Format_ARGB32_Premultiplied, [tolerance](QRgb p, QRgb q) {
            // Alpha must match exactly unless tolerance exceeds 1, in which case it gets the same
            // slack as the colours. With the default of 1, alpha is exact and each premultiplied
            // channel may differ by 1. With 6, all four channels may differ by 6. Comparing
            // premultiplied values keeps near-transparent pixels from failing on colour that
            // cannot be seen.
            return std::abs(qAlpha(p) - qAlpha(q)) > (tolerance > 1 ? tolerance : 0) ||
                   std::abs(qRed(p) - qRed(q)) > tolerance ||
                   std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                   std::abs(qBlue(p) - qBlue(q)) > tolerance;
        });
}

// Reads, lets `edit` change the images, writes in the mode the file opened in and reads again.
QByteArray openEditSave(TempFiles& files, const QByteArray& icon,
                        const std::function<void(IconImages&)>& edit = {}) {
    // The result is empty if the read does not give IconFileContents or the write returns an
    // AppError. An empty result fails the checks that follow, so callers need no separate error
    // path.
    const auto opened = readIconFile(files.write(icon, "ico"));
    if (!std::holds_alternative<IconFileContents>(opened))
        return {};
    IconFileContents contents = std::get<IconFileContents>(opened);
    if (edit)
        edit(contents.images);
    const QString path = files.path("saved.ico");
    // The file is saved with the mode it was opened in, so the round trip exercises the writer's
    // choice of images for that mode.
    if (icowriter::writeIconFile(path, contents.images, contents.iconMode, 32))
        return {};
    return readAll(path);
}

} // namespace

// Open then Save: every image of the file is written again, with the same pixels, and other
// programs read them all.
class IcoRoundTripTest : public QObject {
    Q_OBJECT

    TempFiles files_;

private slots:
    // Every test writes into files_, so nothing can run if its directory could not be made.
    void initTestCase() { QVERIFY(files_.valid()); }

    void keepsEveryImage_data() {
        QTest::addColumn<QList<int>>("sides"); // in the file
        QTest::addColumn<IconMode>("iconMode");
        // The expected order of the saved directory. Whenever 32 is present it comes first and 16
        // second, whatever order the input had, as the first two rows show.
        QTest::addColumn<QList<int>>("saved"); // in the saved file
        using L = QList<int>;
        QTest::newRow("16, 32 and 48") << L{16, 32, 48} << IconMode::AllSizes << L{32, 16, 48};
        QTest::newRow("48, 16 and 32") << L{48, 16, 32} << IconMode::AllSizes << L{32, 16, 48};
        QTest::newRow("32 and 48") << L{32, 48} << IconMode::AllSizes << L{32, 48};
        QTest::newRow("16 and 48") << L{16, 48} << IconMode::AllSizes << L{16, 48};
        // One image of a size other than 16 or 32 is expected to open as AnySize. Two images of 16
        // and 32 are expected to open as Multi, and the other mixes as AllSizes.
        QTest::newRow("48 alone") << L{48} << IconMode::AnySize << L{48};
        QTest::newRow("16 and 32") << L{16, 32} << IconMode::Multi << L{32, 16};
    }
    void keepsEveryImage() {
        QFETCH(QList<int>, sides);
        QFETCH(IconMode, iconMode);
        QFETCH(QList<int>, saved);
        const auto opened = readIconFile(files_.write(iconOf(sides), "ico"));
        QVERIFY(std::holds_alternative<IconFileContents>(opened));
        const IconFileContents& first = std::get<IconFileContents>(opened);
        // The mode is checked on the first read as well as after the save, so a wrong guess on
        // input is not mistaken for a writer fault.
        QCOMPARE(first.iconMode, iconMode);

        const QString path = files_.path("saved.ico");
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, first.images, first.iconMode, 32);
        QVERIFY(!error);
        QCOMPARE(sidesIn(readAll(path)), saved);

        const auto reopened = readIconFile(path);
        QVERIFY(std::holds_alternative<IconFileContents>(reopened));
        const IconFileContents& second = std::get<IconFileContents>(reopened);
        QCOMPARE(second.iconMode, iconMode);
        // unreadCount is expected to be 0, so no entry the writer produced is skipped by the
        // reader.
        QCOMPARE(second.unreadCount, 0);
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
            COMPARE_IMAGES(shown(second, kind), shown(first, kind));
        // A slot must be empty exactly when the input had no image of that side, so the save
        // neither adds a Small or Large image nor drops one.
        QCOMPARE(second.slotImage(SlotKind::Small).isNull(), !sides.contains(16));
        QCOMPARE(second.slotImage(SlotKind::Large).isNull(), !sides.contains(32));
    }

    // Alpha values through Open, an edit of another image and Save: kept exactly, with the
    // colour of every pixel that is not fully transparent.
    void alphaSurvivesOpenEditSave_data() {
        QTest::addColumn<fixture::Encoding>("encoding");
        QTest::addColumn<int>("alpha");
        // 0 and 255 are the limits, 1 and 254 sit next to them, and 127 and 128 cover the halfway
        // rounding point, each in both encodings.
        for (fixture::Encoding encoding : {fixture::Encoding::Bmp, fixture::Encoding::Png})
            for (int alpha : {0, 1, 127, 128, 254, 255})
                QTest::addRow("%s alpha %d", encoding == fixture::Encoding::Bmp ? "BMP" : "PNG",
                              alpha)
                    << encoding << alpha;
    }
    void alphaSurvivesOpenEditSave() {
        QFETCH(fixture::Encoding, encoding);
        QFETCH(int, alpha);
        QImage picture = fixture::enlarged(colourful, 2);
        // Puts one pixel with the row's alpha at (7, 5) of the 32x32 image.
        reinterpret_cast<QRgb*>(picture.scanLine(5))[7] = qRgba(200, 100, 50, alpha);
        Entry large = bmp(picture, 32);
        large.encoding = encoding;
        const QByteArray saved = openEditSave(
            files_, fixture::iconFile({large, bmp(small, 32)}), [](IconImages& images) {
                // Only Small is edited, so Large must come back unchanged even though the file is
                // rewritten. With alpha 0, alphaDifference checks only that the pixel stays
                // transparent.
                images.slot(SlotKind::Small).image.setPixel(0, 0, qRgb(1, 2, 3));
            });
        const auto reopened = readIconData(saved);
        QVERIFY(std::holds_alternative<IconFileContents>(reopened));
        const QImage got = std::get<IconFileContents>(reopened).slotImage(SlotKind::Large);
        const QString diff = alphaDifference(got, picture);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A 32-bit and a 4-bit 32x32 image, in either order: the 32-bit one is edited and saved, the
    // 4-bit one stays in the file as it was.
    void oneSizeAtTwoDepths_data() {
        QTest::addColumn<bool>("fourBitFirst");
        QTest::newRow("32-bit first") << false;
        QTest::newRow("4-bit first") << true;
    }
    void oneSizeAtTwoDepths() {
        QFETCH(bool, fourBitFirst);
        QImage rich = fixture::enlarged(colourful, 2);
        // One half-transparent pixel, so the 32-bit image cannot be confused with the 4-bit one,
        // which has no alpha channel.
        reinterpret_cast<QRgb*>(rich.scanLine(3))[3] = qRgba(0, 0, 255, 100);
        const QImage poor = fixture::enlarged(twoColours, 2);
        const std::vector<Entry> entries = fourBitFirst ? std::vector{bmp(poor, 4), bmp(rich, 32)}
                                                        : std::vector{bmp(rich, 32), bmp(poor, 4)};
        const QByteArray original = fixture::iconFile(entries);
        const int poorIndex = fourBitFirst ? 0 : 1;
        // The 4-bit image's raw bytes. The length is the 32-bit size field at offset 8 of its
        // directory record, which is the image's byte count in the ICO format.
        const QByteArray poorBlock =
            original.mid(fixture::blockAt(original, poorIndex),
                         fixture::u32At(original, fixture::recordAt(poorIndex) + 8));

        QImage edited = rich;
        edited.setPixel(10, 10, qRgb(255, 255, 0));
        const QByteArray saved = openEditSave(files_, original, [&](IconImages& images) {
            // Checks that Large holds the 32-bit image, not the 4-bit one, in either order. A
            // failed QCOMPARE here leaves only the lambda but still marks the test as failed.
            QCOMPARE(images.slot(SlotKind::Large).image, rich);
            images.slot(SlotKind::Large).image.setPixel(10, 10, qRgb(255, 255, 0));
        });
        // Both images must be saved. The 4-bit block must be at index 1 and byte for byte as it
        // was, while the edited 32-bit image comes first.
        QCOMPARE(quint8(saved[4]), quint8(2));
        QCOMPARE(saved.mid(fixture::blockAt(saved, 1), poorBlock.size()), poorBlock);
        const std::vector<QImage> images = imagesOf(saved);
        QCOMPARE(images.size(), std::size_t(2));
        const QString diff = alphaDifference(images[0], edited);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // An icon as made today (16, 24, 32 and 48 BMP, 256 PNG, all with alpha) opened and saved
    // without a change holds the same images with the same pixels.
    void fiveImageIconSurvives() {
        std::vector<Entry> entries;
        for (int side : {16, 24, 32, 48})
            entries.push_back(bmp(softPicture(side), 32));
        entries.push_back(png(softPicture(256)));
        const QByteArray original = fixture::iconFile(entries);
        const QByteArray saved = openEditSave(files_, original);
        // The saved order is 32, 16, 48, 24, then 256, written as 0. This differs from the input
        // order, so images are matched by size below rather than by index.
        QCOMPARE(sidesIn(saved), (QList<int>{32, 16, 48, 24, 0}));
        const std::vector<QImage> before = imagesOf(original);
        const std::vector<QImage> after = imagesOf(saved);
        QCOMPARE(after.size(), before.size());
        for (const QImage& image : before) {
            // Every size appears once, so the first image with the same size is its only
            // counterpart.
            const auto same = std::find_if(after.begin(), after.end(), [&](const QImage& a) {
                return a.size() == image.size();
            });
            QVERIFY(same != after.end());
            const QString diff = alphaDifference(*same, image);
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
    }

    // icotool (icoutils), Pillow and ImageMagick each turn every image of a saved "All sizes"
    // icon into a PNG; each must show the pixels and the transparency that were saved.
    void peersReadEveryImage_data() {
        QTest::addColumn<QString>("peer");
        QTest::newRow("icotool") << "icotool";
        QTest::newRow("Pillow") << "Pillow";
        QTest::newRow("ImageMagick") << "ImageMagick";
    }
    void peersReadEveryImage() {
        QFETCH(QString, peer);
        const auto opened = readIconFile(files_.write(iconOf({16, 32, 48}), "ico"));
        QVERIFY(std::holds_alternative<IconFileContents>(opened));
        const IconFileContents& contents = std::get<IconFileContents>(opened);
        QTemporaryDir out;
        const QString icon = out.filePath("icon.ico");
        // The file is written in the mode it was read in, which is AllSizes for 16, 32 and 48.
        QVERIFY(!icowriter::writeIconFile(icon, contents.images, contents.iconMode, 32));

        QString program;
        QStringList arguments;
        // The names follow the saved order 32, 16, 48, matching expected below. icotool numbers
        // from 1 and ImageMagick expands %d from 0.
        QStringList pngs; // in file order
        if (peer == "icotool") {
            program = QStandardPaths::findExecutable("icotool");
            arguments = {"-x", "-o", out.path(), icon};
            pngs = {"icon_1_32x32x24.png", "icon_2_16x16x24.png", "icon_3_48x48x32.png"};
        } else if (peer == "Pillow") {
            program = pythonWithPillow();
            arguments = {"-c",
                         "import sys\n"
                         "from PIL import Image\n"
                         "im = Image.open(sys.argv[1])\n"
                         "for i, s in enumerate(im.ico.sizes()):\n"
                         "    im.ico.getimage(s).save('%s/pil-%dx%d.png' % (sys.argv[2], *s))\n",
                         icon, out.path()};
            pngs = {"pil-32x32.png", "pil-16x16.png", "pil-48x48.png"};
        } else {
            program = imageMagick();
            arguments = {icon, out.filePath("im-%d.png")};
            pngs = {"im-0.png", "im-1.png", "im-2.png"};
        }
        // Only the program's absence skips the row. A program that runs and fails makes the test
        // fail.
        if (program.isEmpty())
            QSKIP(qPrintable(peer + " is not installed"));
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        // On a non-zero exit, the program's stderr becomes the failure message.
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

        const QImage expected[] = {large, small, custom};
        for (int i = 0; i < 3; ++i) {
            // A missing or unreadable PNG gives a null image, which is reported by file name
            // before any comparison.
            const QImage image(out.filePath(pngs[i]));
            QVERIFY2(!image.isNull(), qPrintable(pngs[i] + " is missing"));
            const QString diff = peerDifference(image, expected[i]);
            QVERIFY2(diff.isEmpty(), qPrintable(pngs[i] + ": " + diff));
        }
    }

    // A modern icon set made with --sizes from a picture with soft edges: every other program
    // reads every image with the pixels this editor reads.
    void peersReadTheSizesSet_data() {
        QTest::addColumn<QString>("peer");
        for (const char* peer : {"Qt", "icotool", "Pillow", "ImageMagick"})
            QTest::newRow(peer) << peer;
    }
    void peersReadTheSizesSet() {
        QFETCH(QString, peer);
        QTemporaryDir out;
        const QString picture = out.filePath("soft.png");
        QVERIFY(softPicture(512).save(picture));
        ConversionOptions options;
        options.input = picture;
        options.output = out.filePath("set.ico");
        options.sizes = {16, 24, 32, 48, 256};
        QString errors;
        QTextStream err(&errors);
        // convertFile returns 0 on success. Error text goes to the errors string and is not
        // checked here.
        QCOMPARE(convertFile(options, err), 0);
        const QByteArray icon = readAll(options.output);
        // Unlike an Open and Save round trip, the --sizes set keeps ascending order. The record of
        // the 256 image holds 0.
        QCOMPARE(sidesIn(icon), (QList<int>{16, 24, 32, 48, 0}));
        // Only the fifth image, the 256 one, is expected as PNG. Its block starts with the PNG
        // signature.
        QVERIFY(icon.mid(fixture::blockAt(icon, 4), 4) == QByteArray("\x89PNG"));
        std::vector<QImage> ours = imagesOf(icon);
        for (const QImage& image : ours) {
            QVERIFY(!image.isNull());
            // Each reduction must keep some alpha strictly between 0 and 255. Otherwise the peer
            // comparison would not test soft edges.
            QVERIFY(hasPartialAlpha(image));
        }

        std::vector<QImage> theirs;
        QString program;
        QStringList arguments;
        if (peer == "Qt") {
            QImageReader reader(options.output, "ico");
            // Qt reads in-process through its ico plugin, one image per index, so this row never
            // skips.
            for (int i = 0; i < reader.imageCount(); ++i) {
                reader.jumpToImage(i);
                theirs.push_back(reader.read());
            }
        } else {
            const QString pngs = out.filePath("pngs");
            QVERIFY(QDir().mkpath(pngs));
            if (peer == "icotool") {
                program = QStandardPaths::findExecutable("icotool");
                arguments = {"-x", "-o", pngs, options.output};
            } else if (peer == "Pillow") {
                program = pythonWithPillow();
                arguments = {"-c",
                             "import sys\n"
                             "from PIL import Image\n"
                             "im = Image.open(sys.argv[1])\n"
                             "for s in im.ico.sizes():\n"
                             "    im.ico.getimage(s).save('%s/pil-%d.png' % (sys.argv[2], s[0]))\n",
                             options.output, pngs};
            } else {
                program = imageMagick();
                // ImageMagick writes one im-N.png per image. The index is not used, because
                // matching is by size.
                arguments = {options.output, pngs + "/im-%d.png"};
            }
            if (program.isEmpty())
                QSKIP(qPrintable(peer + " is not installed"));
            QProcess process;
            process.start(program, arguments);
            QVERIFY(process.waitForFinished(60000));
            QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
            // The listing is sorted by name, not by file order, which does not matter because each
            // image is matched by size below.
            for (const QString& name : QDir(pngs).entryList({"*.png"}, QDir::Files))
                theirs.emplace_back(QDir(pngs).filePath(name));
        }
        // The same count is required in both directions, so an image a peer drops or adds makes
        // the test fail.
        QCOMPARE(theirs.size(), ours.size());
        for (const QImage& image : theirs) {
            const auto same = std::find_if(ours.begin(), ours.end(), [&](const QImage& o) {
                return o.size() == image.size();
            });
            QVERIFY2(
                same != ours.end(),
                qPrintable(
                    QStringLiteral("%1x%2 is not ours").arg(image.width()).arg(image.height())));
            // The default tolerance allows each premultiplied channel to differ by 1 and requires
            // alpha to match exactly.
            const QString diff = premultipliedDifference(image, *same);
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
    }

    // A reduction close to a Lanczos one: as Qt's smooth scaling of the premultiplied picture
    // gives it, within a few levels.
    void sizesSetIsASmoothReduction() {
        QTemporaryDir out;
        ConversionOptions options;
        options.input = out.filePath("soft.png");
        QVERIFY(softPicture(512).save(options.input));
        options.output = out.filePath("set.ico");
        // A single 48 reduction from 512 is the largest step the set makes among its BMP sizes.
        options.sizes = {48};
        QString errors;
        QTextStream err(&errors);
        QCOMPARE(convertFile(options, err), 0);
        const std::vector<QImage> images = imagesOf(readAll(options.output));
        QCOMPARE(images.size(), std::size_t(1));
        const QImage smooth = softPicture(512)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                  .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A tolerance of 6 lets alpha and each premultiplied channel differ by up to 6 levels from
        // Qt's smooth scaling.
        const QString diff = premultipliedDifference(images[0], smooth, 6);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

// Builds main on a QCoreApplication, so the tests need no display. The generated .moc include
// supplies the meta-object code for the QObject class declared in this file.
QTEST_GUILESS_MAIN(IcoRoundTripTest)
#include "tst_icoroundtrip.moc"
