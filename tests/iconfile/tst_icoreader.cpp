/*
 * Tests the icon file reader by building icon files in memory with fixture::iconFile, writing them
 * to temporary .ico files and reading them back with readIconFile, or with readIconData for raw
 * bytes. The tests cover decoding of each bit depth and encoding, the placement of images into the
 * Small, Large and Custom slots with the IconMode that results, and handing on the largest image
 * when none fits. They also cover damaged entries and files, hostile directories whose records
 * share one block, file-system errors and the recognition of icon file names. Damage is done
 * through Patch functions that rewrite fields at offsets from fixture::blockAt (an entry's block)
 * or fixture::recordAt (its directory record). Slots are compared through shown and flattened, and
 * kept entries are compared byte for byte with the file.
 */
#include "ReaderChecks.h"

#include "iconfile/IcoDirectory.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"

#include <QTest>
#include <functional>

using namespace readerchecks;
using fixture::Encoding;
using fixture::Entry;
using Patch = std::function<void(QByteArray&)>;
using Fault = ico::EntryFault;

// These declarations let QTest data columns hold fixtures, patches, faults and entry vectors.
Q_DECLARE_METATYPE(fixture::Entry)
Q_DECLARE_METATYPE(Patch)
Q_DECLARE_METATYPE(ico::EntryFault)
Q_DECLARE_METATYPE(std::vector<fixture::Entry>)

class IcoReaderTest : public QObject {
    Q_OBJECT

    TempFiles files_;

    // Bytes are written to a temporary file with the .ico suffix and opened by path, so each test
    // takes the same route as Open, including the file read.
    std::variant<IconFileContents, AppError> read(const QByteArray& bytes) {
        return readIconFile(files_.write(bytes, QStringLiteral("ico")));
    }

private slots:
    // Every test writes through files_, so they cannot run if its temporary folder was not made.
    void initTestCase() { QVERIFY(files_.valid()); }

    // ---- decoding ----

    void decodesEveryBitDepth_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<IconMode>("iconMode");
        const QImage large = fixture::enlarged(colourful, 2);
        // Each depth is tried at 16x16, which is expected in Small, and at 32x32, which is
        // expected in Large. At 1 bit twoColours is used, since a 1-bit palette holds only two
        // colours.
        for (int bits : {1, 4, 8, 16, 24, 32}) {
            const QImage small = bits == 1 ? twoColours : colourful;
            QTest::addRow("%d bits 16x16", bits) << bmp(small, bits) << IconMode::SmallOnly;
            QTest::addRow("%d bits 32x32", bits)
                << bmp(bits == 1 ? fixture::enlarged(twoColours, 2) : large, bits)
                << IconMode::LargeOnly;
        }
        // The same entry is reused with compactPalette at 8 bits and then at 4 bits.
        Entry compact = bmp(colourful, 8);
        compact.compactPalette = true;
        QTest::newRow("8 bits, palette of the used colours") << compact << IconMode::SmallOnly;
        compact.bits = 4;
        QTest::newRow("4 bits, palette of the used colours") << compact << IconMode::SmallOnly;
        Entry fields = bmp(large, 16);
        fields.rgb565 = true;
        QTest::newRow("16 bits, 5-6-5 bit fields") << fields << IconMode::LargeOnly;
        Entry v5 = bmp(large, 24);
        v5.headerBytes = 124;
        QTest::newRow("24 bits, version 5 header") << v5 << IconMode::LargeOnly;
        QTest::newRow("PNG 16x16") << png(colourful) << IconMode::SmallOnly;
        Entry paletted = png(large);
        paletted.palettedPng = true;
        QTest::newRow("paletted PNG with transparency") << paletted << IconMode::LargeOnly;
    }
    void decodesEveryBitDepth() {
        QFETCH(Entry, entry);
        QFETCH(IconMode, iconMode);
        const auto result = read(fixture::iconFile({entry}));
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        // With a single entry the declared count is 1, and the mode follows from which slot that
        // entry fills.
        QCOMPARE(contents.declaredCount, 1);
        QCOMPARE(contents.iconMode, iconMode);
        // A 16-pixel-wide entry belongs in Small, and any other entry here belongs in Large.
        const bool small = entry.image.width() == 16;
        COMPARE_IMAGES(small ? shown(contents, SlotKind::Small) : shown(contents, SlotKind::Large),
                       flattened(entry.image));
        QVERIFY(small ? shown(contents, SlotKind::Large).isNull()
                      : shown(contents, SlotKind::Small).isNull());
        QVERIFY(shown(contents, SlotKind::Custom).isNull());
        // No Custom image was read, yet customSize still reports 48x48, which is its value
        // whenever the Custom slot is empty.
        QCOMPARE(contents.customSize(), QSize(48, 48));
        QCOMPARE(contents.images.slot(small ? SlotKind::Small : SlotKind::Large).image.format(),
                 QImage::Format_ARGB32);
    }

    // Every pixel of a 5 x 3 Custom image, so that rows of any width take the same arithmetic.
    // The slot holds the file's colour and alpha exactly; an earlier 24-bit image of the same
    // size does not show through the 32-bit one, which the slot takes, and is kept.
    void keepsPartialAlpha_data() {
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<QRgb>("colour");
        // When under is clear, no earlier entry is written; otherwise a solid 5x3 entry of that
        // colour comes first.
        QTest::addColumn<QRgb>("under"); // an earlier 24-bit image of the same size; clear: none
        const QRgb none = qRgba(0, 0, 0, 0);
        for (Encoding encoding : {Encoding::Bmp, Encoding::Png}) {
            const char* name = encoding == Encoding::Bmp ? "BMP" : "PNG";
            for (int alpha : {1, 127, 128, 254})
                QTest::addRow("%s red, alpha %d", name, alpha)
                    << encoding << qRgba(255, 0, 0, alpha) << none;
            QTest::addRow("%s opaque", name) << encoding << qRgb(1, 2, 3) << none;
            QTest::addRow("%s clear", name) << encoding << qRgba(200, 200, 200, 0) << none;
            QTest::addRow("%s red, alpha 128 over blue", name)
                << encoding << qRgba(255, 0, 0, 128) << qRgb(0, 0, 255);
        }
    }
    void keepsPartialAlpha() {
        QFETCH(Encoding, encoding);
        QFETCH(QRgb, colour);
        QFETCH(QRgb, under);
        std::vector<Entry> entries;
        // The earlier entry comes first in the file, so the slot can only show the later one by
        // choosing it rather than by taking the first entry it meets.
        if (qAlpha(under) != 0)
            entries.push_back(solidEntry({5, 3}, under));
        Entry entry = bmp(fixture::solid({5, 3}, colour));
        entry.encoding = encoding;
        entries.push_back(entry);
        const auto result = read(fixture::iconFile(entries));
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        const QImage custom = contents.slotImage(SlotKind::Custom);
        QCOMPARE(custom.format(), QImage::Format_ARGB32);
        // For a clear colour only the alpha is checked, since the colour under a fully transparent
        // pixel need not survive. Every other pixel must match exactly, alpha included.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                if (qAlpha(colour) == 0)
                    QCOMPARE(qAlpha(pixelAt(custom, x, y)), 0);
                else
                    QCOMPARE(pixelAt(custom, x, y), colour);
        // When an earlier entry was written it loses the slot and must be kept, so exactly one
        // entry is kept; otherwise none is.
        QCOMPARE(contents.images.kept.size(), std::size_t(qAlpha(under) != 0 ? 1 : 0));
    }

    // A 32-bit entry with no alpha at all is drawn through its mask; one with alpha ignores it.
    void thirtyTwoBitsWithoutAlphaUseTheMask() {
        Entry entry = bmp(colourful, 32);
        // zeroAlpha leaves every alpha byte at zero, and the image must then match colourful as
        // drawn through its mask.
        entry.zeroAlpha = true;
        const auto masked = read(fixture::iconFile({entry}));
        QVERIFY(std::holds_alternative<IconFileContents>(masked));
        COMPARE_IMAGES(shown(std::get<IconFileContents>(masked), SlotKind::Small),
                       flattened(colourful));

        // Alpha present: a half-transparent pixel keeps its alpha though its mask bit is clear.
        QImage halfRed = colourful;
        // Only pixel (0, 0) is changed; the check below reads it back exactly as 128 alpha red.
        reinterpret_cast<QRgb*>(halfRed.scanLine(0))[0] = qRgba(255, 0, 0, 128);
        const auto withAlpha = read(fixture::iconFile({bmp(halfRed, 32)}));
        QVERIFY(std::holds_alternative<IconFileContents>(withAlpha));
        QCOMPARE(pixelAt(std::get<IconFileContents>(withAlpha).slotImage(SlotKind::Small), 0, 0),
                 qRgba(255, 0, 0, 128));
    }

    // ---- placement ----

    void placesImagesBySize_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("large");
        // An invalid QSize (none) means no Custom image is expected, and customSize must then fall
        // back to 48x48.
        QTest::addColumn<QSize>("customSize"); // invalid: no Custom image
        const QSize none;
        using L = QList<QSize>;
        QTest::newRow("16 only") << L{{16, 16}} << IconMode::SmallOnly << true << false << none;
        QTest::newRow("32 only") << L{{32, 32}} << IconMode::LargeOnly << false << true << none;
        QTest::newRow("16 and 32")
            << L{{32, 32}, {16, 16}} << IconMode::Multi << true << true << none;
        // A single 48x48 entry fills only Custom, and the mode is then AnySize.
        QTest::newRow("48") << L{{48, 48}} << IconMode::AnySize << false << false << QSize(48, 48);
        QTest::newRow("16, 32 and 48: all sizes")
            << L{{16, 16}, {32, 32}, {48, 48}} << IconMode::AllSizes << true << true
            << QSize(48, 48);
        QTest::newRow("32 and 48: all sizes")
            << L{{48, 48}, {32, 32}} << IconMode::AllSizes << false << true << QSize(48, 48);
        // Any size that is neither 16x16 nor 32x32 and fits takes the Custom slot, even one that
        // is not square.
        QTest::newRow("16 and 20x10: all sizes")
            << L{{16, 16}, {20, 10}} << IconMode::AllSizes << true << false << QSize(20, 10);
        QTest::newRow("24x16 is not Small")
            << L{{24, 16}} << IconMode::AnySize << false << false << QSize(24, 16);
        QTest::newRow("16x32 is neither")
            << L{{16, 32}} << IconMode::AnySize << false << false << QSize(16, 32);
        // 230x1 still fits the Custom slot while 231x8 does not, so the widest side Custom takes
        // in these rows is 230.
        QTest::newRow("230x1 fits")
            << L{{230, 1}} << IconMode::AnySize << false << false << QSize(230, 1);
        QTest::newRow("231x8 is kept")
            << L{{231, 8}, {16, 16}} << IconMode::AllSizes << true << false << none;
        // 256x256 fits no slot, so it is kept; the 16x16 and the 32x32 still fill Small and Large.
        QTest::newRow("256 is kept")
            << L{{256, 256}, {16, 16}, {32, 32}} << IconMode::AllSizes << true << true << none;
        // Both 48x48 and 20x10 could go to Custom; the later 20x10 takes it and the 48x48 is kept.
        QTest::newRow("last Custom size wins")
            << L{{48, 48}, {16, 16}, {20, 10}} << IconMode::AllSizes << true << false
            << QSize(20, 10);
    }
    void placesImagesBySize() {
        QFETCH(QList<QSize>, sizes);
        QFETCH(IconMode, iconMode);
        QFETCH(bool, small);
        QFETCH(bool, large);
        QFETCH(QSize, customSize);
        std::vector<Entry> entries;
        for (QSize size : sizes)
            entries.push_back(solidEntry(size));
        const auto result = read(fixture::iconFile(entries));
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        QCOMPARE(contents.declaredCount, int(sizes.size()));
        QCOMPARE(contents.iconMode, iconMode);
        // Each slot holds one entry, and every other entry must be kept. For "256 is kept" there
        // are 3 sizes and 2 placed (Small and Large), so 1 entry is kept.
        const int placed = int(small) + int(large) + int(customSize.isValid());
        QCOMPARE(int(contents.images.kept.size()), int(sizes.size()) - placed);
        QCOMPARE(!shown(contents, SlotKind::Small).isNull(), small);
        QCOMPARE(!shown(contents, SlotKind::Large).isNull(), large);
        QCOMPARE(!shown(contents, SlotKind::Custom).isNull(), customSize.isValid());
        QCOMPARE(contents.customSize(), customSize.isValid() ? customSize : QSize(48, 48));
        if (customSize.isValid())
            QCOMPARE(shown(contents, SlotKind::Custom).size(), customSize);
        // Whenever at least one slot is filled, no large picture is handed on, and in these sound
        // files every entry was read.
        QVERIFY(contents.largePicture.isNull());
        QCOMPARE(contents.unreadCount, 0);
    }

    // No image fits a slot: the largest one that decodes is handed on whole, the slots stay empty.
    void handsOnTheLargestImageWhenNoneFits_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        // For the damaged index, the PNG block's IHDR chunk type is overwritten, so that entry
        // cannot decode.
        QTest::addColumn<int>("damaged"); // index of an entry without its PNG header; -1: none
        QTest::addColumn<QSize>("handedOn");
        QTest::addColumn<int>("unread");
        using L = QList<QSize>;
        QTest::newRow("256 only") << L{{256, 256}} << -1 << QSize(256, 256) << 0;
        // 231x20 is too wide for Custom, so neither entry fits a slot and the larger 256x256 is
        // handed on.
        QTest::newRow("231x20 and 256") << L{{231, 20}, {256, 256}} << -1 << QSize(256, 256) << 0;
        // The 256x256 fails to decode, so the largest entry that does decode, 240x240, is handed
        // on, and the damaged one counts as unread.
        QTest::newRow("256 damaged, 240 sound")
            << L{{256, 256}, {240, 240}} << 0 << QSize(240, 240) << 1;
    }
    void handsOnTheLargestImageWhenNoneFits() {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, damaged);
        QFETCH(QSize, handedOn);
        std::vector<Entry> entries;
        for (QSize size : sizes)
            entries.push_back(png(fixture::solid(size, qRgb(0, 0, 255))));
        QByteArray file = fixture::iconFile(entries);
        if (damaged >= 0)
            file[fixture::blockAt(file, damaged) + 12] = 'X'; // no IHDR
        const auto result = read(file);
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        QCOMPARE(contents.largePicture.size(), handedOn);
        QCOMPARE(contents.largePicture.format(), QImage::Format_ARGB32);
        // Every entry stays kept, the handed-on one included, since none of them took a slot.
        QCOMPARE(int(contents.images.kept.size()), int(sizes.size()));
        // Pixel (100, 10) lies inside every handed-on size in these rows, and all of them are
        // solid blue.
        QCOMPARE(pixelAt(contents.largePicture, 100, 10), qRgb(0, 0, 255));
        QVERIFY(shown(contents, SlotKind::Small).isNull() &&
                shown(contents, SlotKind::Large).isNull() &&
                shown(contents, SlotKind::Custom).isNull());
        QTEST(contents.unreadCount, "unread");

        // Nothing decodes at all: the clean error, as for any file without a usable image.
        QByteArray allDamaged = fixture::iconFile({entries.front()});
        // A file whose only entry cannot decode must give the invalid-picture error rather than an
        // empty set of slots.
        allDamaged[fixture::blockAt(allDamaged, 0) + 12] = 'X';
        const auto failed = read(allDamaged);
        QVERIFY(std::holds_alternative<AppError>(failed));
        QCOMPARE(std::get<AppError>(failed).number, errors::invalidPicture);
    }

    // Of several images of a slot's size the slot takes the one with the most colour (a PNG
    // counts as 32 bits; the first of equals), whatever their order; the others are kept.
    void richestImageTakesTheSlot_data() {
        QTest::addColumn<std::vector<Entry>>("entries");
        QTest::addColumn<int>("chosen");
        const QImage large = fixture::enlarged(colourful, 2);
        const QImage red = fixture::solid({32, 32}, qRgb(255, 0, 0));
        // The 32-bit image wins over the 4-bit one whether it comes first or second.
        QTest::newRow("4-bit, then 32-bit") << std::vector{bmp(red, 4), bmp(large, 32)} << 1;
        QTest::newRow("32-bit, then 4-bit") << std::vector{bmp(large, 32), bmp(red, 4)} << 0;
        // A PNG counts as 32 bits, so it beats both the 24-bit and the 8-bit image even though it
        // comes last.
        QTest::newRow("24, 8, then PNG") << std::vector{bmp(red, 24), bmp(red, 8), png(large)} << 2;
        // A PNG and a 32-bit image tie, and the tie goes to the first in the file.
        QTest::newRow("PNG, then 32-bit: the first") << std::vector{png(large), bmp(red, 32)} << 0;
        QTest::newRow("two 24-bit: the first") << std::vector{bmp(large, 24), bmp(red, 24)} << 0;
    }
    void richestImageTakesTheSlot() {
        QFETCH(std::vector<Entry>, entries);
        QFETCH(int, chosen);
        const QByteArray file = fixture::iconFile(entries);
        const auto result = read(file);
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        COMPARE_IMAGES(shown(contents, SlotKind::Large),
                       flattened(entries[std::size_t(chosen)].image));
        // Several entries of one size are enough to make the mode AllSizes here.
        QCOMPARE(contents.iconMode, IconMode::AllSizes);
        QCOMPARE(contents.images.kept.size(), entries.size() - 1);
        // The others as their bytes were, in file order.
        int keptIndex = 0;
        // Kept entries follow file order with the chosen one skipped, so keptIndex advances only
        // past entries that were not chosen.
        for (int i = 0; i < int(entries.size()); ++i) {
            if (i == chosen)
                continue;
            const KeptEntry& kept = contents.images.kept[std::size_t(keptIndex++)];
            const qsizetype block = fixture::blockAt(file, i);
            // Each kept block must hold the file's own bytes from that entry's block offset.
            QCOMPARE(kept.block, file.mid(block, kept.block.size()));
            // Offset 8 of an icon directory record is its block's byte count, and the kept block
            // must be exactly that long.
            QCOMPARE(qsizetype(fixture::u32At(file, fixture::recordAt(i) + 8)), kept.block.size());
        }
    }

    // The Custom slot takes the last size of its class; of that size the richest image.
    void customSlotTakesTheLastSize() {
        const QImage ring = fixture::picture({"RRR", "R.R", "RRR"});
        // The 48x48 comes between two 3x3 entries. The last size in the Custom class is 3x3, so
        // 3x3 takes the slot. Of the two 3x3 entries, the solid blue one is shown, as pixel (1, 1)
        // is blue where the ring has a '.', and the 48x48 and the ring are kept.
        const auto result = read(fixture::iconFile(
            {solidEntry({3, 3}, qRgb(0, 0, 255)), solidEntry({48, 48}), bmp(ring, 4)}));
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        QCOMPARE(contents.customSize(), QSize(3, 3));
        QCOMPARE(pixelAt(contents.slotImage(SlotKind::Custom), 1, 1), qRgb(0, 0, 255));
        QCOMPARE(contents.images.kept.size(), std::size_t(2));

        // The ring at 4 bits and at 8 bits: the richer 8-bit copy takes Custom, and both copies
        // show the same pixels.
        const auto sameSize = read(fixture::iconFile({bmp(ring, 4), bmp(ring, 8)}));
        QVERIFY(std::holds_alternative<IconFileContents>(sameSize));
        COMPARE_IMAGES(shown(std::get<IconFileContents>(sameSize), SlotKind::Custom),
                       flattened(ring));
    }

    void reportsTheDeclaredCountBeyondThree() {
        const QImage green = fixture::solid({16, 16}, qRgb(0, 255, 0));
        // The last size in the Custom class is 64x64, so it takes Custom and the 48x48 is kept.
        // Small shows red from the first 16x16 entry, so the later green 16x16 is kept. The label
        // lists the kept sizes in file order.
        const auto result =
            read(fixture::iconFile({solidEntry({16, 16}), solidEntry({32, 32}),
                                    solidEntry({48, 48}), solidEntry({64, 64}), bmp(green, 24)}));
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        QCOMPARE(contents.declaredCount, 5);
        QCOMPARE(contents.customSize(), QSize(64, 64));
        QCOMPARE(pixelAt(shown(contents, SlotKind::Small), 8, 8), qRgb(255, 0, 0));
        QCOMPARE(keptImagesLabel(contents.images.kept),
                 QStringLiteral("Also in this file: 16x16, 48x48 (kept as they are)"));
    }

    // ---- damaged files ----

    // Entry 0 is damaged; with a sound 16x16 entry behind it the file still opens. A damaged entry
    // whose bytes are in the file is kept as it is; one whose block is not is left out, with a
    // warning.
    void skipsDamagedEntries_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<Patch>("damage");
        QTest::addColumn<Fault>("fault");
        const Entry large24 = solidEntry({32, 32});
        // header rewrites a 32-bit field of entry 0's bitmap header, at an offset from the start
        // of its block.
        const auto header = [](qsizetype field, quint32 value) {
            return Patch([=](QByteArray& file) {
                fixture::putU32(file, fixture::blockAt(file, 0) + field, value);
            });
        };
        // record rewrites a 32-bit field of entry 0's directory record.
        const auto record = [](qsizetype field, quint32 value) {
            return Patch([=](QByteArray& file) {
                fixture::putU32(file, fixture::recordAt(0) + field, value);
            });
        };
        // Offset 14 of a bitmap header is the 16-bit bit count; neither 48 nor 0 is a depth the
        // reader takes.
        QTest::newRow("bit count 48") << large24 << Patch([](QByteArray& file) {
            fixture::putU16(file, fixture::blockAt(file, 0) + 14, 48);
        }) << Fault::BadBitCount;
        QTest::newRow("bit count 0") << large24 << Patch([](QByteArray& file) {
            fixture::putU16(file, fixture::blockAt(file, 0) + 14, 0);
        }) << Fault::BadBitCount;
        // Offset 16 is the compression field: 1 is run-length 8-bit and 3 is bit fields, and
        // neither is accepted here.
        QTest::newRow("run-length compressed")
            << bmp(fixture::enlarged(colourful, 2), 8) << header(16, 1) << Fault::BadCompression;
        QTest::newRow("bit fields at 24 bits") << large24 << header(16, 3) << Fault::BadCompression;
        // Offset 12 of the record is the block's offset and offset 8 is its size. Pointing either
        // past the end, or giving a size of 0, puts the block outside the file.
        QTest::newRow("block offset past the end")
            << large24 << record(12, 0x7FFFFFF0) << Fault::BlockOutsideFile;
        QTest::newRow("block size past the end")
            << large24 << record(8, 0x00100000) << Fault::BlockOutsideFile;
        QTest::newRow("empty block") << large24 << record(8, 0) << Fault::BlockOutsideFile;
        // Offset 4 is the header's width, and anything other than the directory's 32 disagrees.
        QTest::newRow("header width 31") << large24 << header(4, 31) << Fault::SizeDisagrees;
        QTest::newRow("header width 65535 (a bomb)")
            << large24 << header(4, 65535) << Fault::SizeDisagrees;
        // An icon header's height covers the pixels and the mask, so a 32x32 entry declares 64.
        // Both 32 and -64 therefore disagree with it.
        QTest::newRow("header height not doubled")
            << large24 << header(8, 32) << Fault::SizeDisagrees;
        QTest::newRow("header height negative")
            << large24 << header(8, quint32(-64)) << Fault::SizeDisagrees;
        // 12 is not a header size the reader knows, so the header is refused.
        QTest::newRow("unknown header size") << large24 << header(0, 12) << Fault::BadHeader;
        // 3240 is the size of a 32x32 block at 24 bits: a 40-byte header, 3072 bytes of pixels and
        // a 128-byte mask of 32 rows of 4 bytes. Four bytes fewer leaves the mask's end outside
        // the block.
        QTest::newRow("mask past the block")
            << large24 << record(8, 3240 - 4) << Fault::PixelsOutsideBlock;
        // Offset 32 is the palette's colour count, and 257 is more than the 256 that 8 bits can
        // index.
        QTest::newRow("palette larger than 8 bits allow")
            << bmp(fixture::enlarged(colourful, 2), 8) << header(32, 257) << Fault::BadHeader;
        QTest::newRow("PNG smaller than the directory says")
            << png(fixture::enlarged(colourful, 2)) << Patch([](QByteArray& file) {
                   // IHDR's width is big-endian at block offset 16, and putU32 writes it
                   // little-endian. The value 0x10000000 therefore reads as width 16, against the
                   // directory's 32.
                   fixture::putU32(file, fixture::blockAt(file, 0) + 16,
                                   0x10000000); // IHDR width 16
               })
            << Fault::SizeDisagrees;
        QTest::newRow("PNG wider than 256")
            << png(fixture::enlarged(colourful, 2)) << Patch([](QByteArray& file) {
                   // A record width byte of 0 stands for 256. 0x00020000 written little-endian
                   // reads as a width of 512.
                   file[fixture::recordAt(0)] = 0; // the directory says 256
                   fixture::putU32(file, fixture::blockAt(file, 0) + 16, 0x00020000);
               })
            << Fault::SizeDisagrees;
        QTest::newRow("PNG without IHDR")
            << png(fixture::enlarged(colourful, 2))
            << Patch([](QByteArray& file) { file[fixture::blockAt(file, 0) + 12] = 'X'; })
            << Fault::BadHeader;
    }
    void skipsDamagedEntries() {
        QFETCH(Entry, entry);
        QFETCH(Patch, damage);
        QFETCH(Fault, fault);
        QByteArray alone = fixture::iconFile({entry});
        damage(alone);
        // The fault is checked at the directory level first, so each row proves which rule caught
        // its damage.
        const std::optional<ico::IcoDirectory> directory = ico::parseDirectory(alone);
        QVERIFY(directory);
        QCOMPARE(directory->entries.at(0).fault, fault);
        // Alone, the damaged entry leaves nothing usable, so the whole file is refused.
        const auto failed = read(alone);
        QVERIFY(std::holds_alternative<AppError>(failed));
        QCOMPARE(std::get<AppError>(failed).number, errors::invalidPicture);

        // The damaged entry stays first, and a sound 16x16 entry at 32 bits follows it.
        QByteArray withSound = fixture::iconFile({entry, bmp(colourful, 32)});
        damage(withSound);
        const auto opened = read(withSound);
        QVERIFY(std::holds_alternative<IconFileContents>(opened));
        const IconFileContents& contents = std::get<IconFileContents>(opened);
        QCOMPARE(contents.declaredCount, 2);
        QVERIFY(shown(contents, SlotKind::Large).isNull());
        COMPARE_IMAGES(shown(contents, SlotKind::Small), flattened(colourful));
        QCOMPARE(contents.unreadCount, 1);
        // A block outside the file has no bytes to keep, so it is left out and warned about, and
        // only Small remains (SmallOnly). Every other fault keeps the block as it is, so the mode
        // counts two entries (AllSizes) and no warning is given. unreadCount is 1 either way.
        if (fault == Fault::BlockOutsideFile) {
            QCOMPARE(contents.iconMode, IconMode::SmallOnly);
            QVERIFY(contents.images.kept.empty());
            QCOMPARE(unreadImagesWarning(contents),
                     QStringLiteral("1 of the 2 images in this file could not be read and were "
                                    "left out."));
        } else {
            QCOMPARE(contents.iconMode, IconMode::AllSizes);
            QCOMPARE(contents.images.kept.size(), std::size_t(1));
            QCOMPARE(contents.images.kept[0].block,
                     withSound.mid(fixture::blockAt(withSound, 0),
                                   fixture::u32At(withSound, fixture::recordAt(0) + 8)));
            QCOMPARE(unreadImagesWarning(contents), QString());
        }
    }

    void refusesFilesWithoutIcons_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray sound = fixture::iconFile({bmp(colourful, 24)});
        // Keeps only the 6-byte file header and sets its entry count at offset 4 to 0.
        QByteArray noEntries = sound.first(6);
        fixture::putU16(noEntries, 4, 0);
        QByteArray reserved = sound;
        // Offset 0 is the reserved field, which must be 0, and offset 2 is the resource type,
        // where 3 is neither icon nor cursor.
        fixture::putU16(reserved, 0, 1);
        QByteArray type3 = sound;
        fixture::putU16(type3, 2, 3);
        // A bare PNG, outside an icon container, is not an icon file.
        QByteArray pngFile = fixture::pngBlock(png(colourful));
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("shorter than the header") << sound.first(5);
        QTest::newRow("no entries") << noEntries;
        QTest::newRow("directory cut off") << sound.first(12);
        QTest::newRow("block cut off") << sound.first(sound.size() / 2);
        QTest::newRow("last byte missing") << sound.first(sound.size() - 1);
        QTest::newRow("reserved field set") << reserved;
        QTest::newRow("resource type 3") << type3;
        QTest::newRow("a PNG file") << pngFile;
        QTest::newRow("text") << QByteArray("This is not an icon at all.\n");
    }
    void refusesFilesWithoutIcons() {
        QFETCH(QByteArray, bytes);
        const auto result = read(bytes);
        QVERIFY(std::holds_alternative<AppError>(result));
        QCOMPARE(std::get<AppError>(result).number, errors::invalidPicture);
        // Every kind of refusal gives the same error number and the same message text.
        QCOMPARE(std::get<AppError>(result).message(),
                 QStringLiteral("Error # 481 - Invalid picture"));
    }

    // Entries cut off by the end of the file are skipped and counted; the ones before them load.
    void truncatedFileKeepsItsCompleteEntries() {
        const QImage large = fixture::enlarged(colourful, 2);
        const QByteArray file = fixture::iconFile(
            {bmp(colourful, 24), bmp(large, 32), bmp(fixture::enlarged(colourful, 3), 32)});
        const qsizetype thirdBlock = fixture::blockAt(file, 2);
        // The file is cut 100 bytes into the third entry's block, so only that entry is lost and
        // the first two fill Small and Large.
        const auto result = read(file.first(thirdBlock + 100));
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        const IconFileContents& contents = std::get<IconFileContents>(result);
        QCOMPARE(contents.declaredCount, 3);
        COMPARE_IMAGES(shown(contents, SlotKind::Small), flattened(colourful));
        COMPARE_IMAGES(shown(contents, SlotKind::Large), flattened(large));
        QVERIFY(shown(contents, SlotKind::Custom).isNull());
        QCOMPARE(contents.iconMode, IconMode::Multi);
        QCOMPARE(unreadImagesWarning(contents),
                 QStringLiteral("1 of the 3 images in this file could not be read and were left "
                                "out."));

        // A cut 10 bytes into the second block loses both the second and the third entries.
        const auto twoMissing = read(file.first(fixture::blockAt(file, 1) + 10));
        QVERIFY(std::holds_alternative<IconFileContents>(twoMissing));
        QCOMPARE(std::get<IconFileContents>(twoMissing).unreadCount, 2);
        // An uncut file gives no warning at all.
        QCOMPARE(unreadImagesWarning(std::get<IconFileContents>(read(file))), QString());
    }

    // ---- hostile directories ----

    // Many directory records that all point at one block: what reading them costs is summed
    // over the records, and the block is copied and decoded once.
    void hostileDirectoriesStayWithinTheReadBudget_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("declaredBytes"); // the block size the records give; 0: its own
        QTest::addColumn<bool>("refused");
        const Entry small = bmp(colourful, 32);
        const Entry large = solidEntry({230, 230});
        // The pixels vary across the image so that its PNG block stays large and does not compress
        // to a few bytes.
        QImage noise(230, 230, QImage::Format_ARGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgba(x * 7, y * 13, x * y, 255 - x));
        const Entry noisyPng = png(noise);
        for (int type : {ico::iconType, ico::cursorType}) {
            const char* kind = type == ico::iconType ? "icon" : "cursor";
            // Each of these rows writes count records that all point at the one block, summed
            // against a budget of 268435456 bytes. 65535 records of a 16x16 stay within it. For
            // 230x230, 1000 records stay within it while 4096 and 65535 go over.
            QTest::addRow("65535 x 16x16, %s", kind) << small << 65535 << type << 0 << false;
            QTest::addRow("65535 x 230x230, %s", kind) << large << 65535 << type << 0 << true;
            QTest::addRow("4096 x 230x230, %s", kind) << large << 4096 << type << 0 << true;
        }
        QTest::newRow("1000 x 230x230, under the budget") << large << 1000 << 1 << 0 << false;
        QTest::newRow("65535 x a PNG") << noisyPng << 65535 << 1 << 0 << true;
        // The same 65535 PNG records are accepted when they declare 40 bytes instead of the
        // block's own size.
        QTest::newRow("65535 x a PNG followed to the end of the file")
            << noisyPng << 65535 << 1 << 40 << false;
    }
    void hostileDirectoriesStayWithinTheReadBudget() {
        QFETCH(Entry, entry);
        QFETCH(int, count);
        QFETCH(int, type);
        QFETCH(int, declaredBytes);
        const QByteArray file =
            fixture::sharedBlockFile(entry, count, type, quint32(declaredBytes));

        const auto result = readIconData(file);
        // The same bytes loaded as a cursor must meet the same verdict as readIconData gives, so
        // both paths honour the budget.
        const auto picture = loadPictureBytes(file, QStringLiteral("cur"), std::nullopt);
        QFETCH(bool, refused);
        if (refused) {
            QVERIFY(std::holds_alternative<AppError>(result));
            // The refusal names the number of records counted against the budget.
            QCOMPARE(std::get<AppError>(result).message(),
                     QStringLiteral("Error # 481 - Invalid picture: its %1 images would take more "
                                    "than the 268435456 bytes that reading a file may use (too "
                                    "many or too large images)")
                         .arg(count));
            QVERIFY(std::holds_alternative<AppError>(picture));
            return;
        }
        QVERIFY(std::holds_alternative<IconFileContents>(result));
        QVERIFY(std::holds_alternative<QImage>(picture));
        const std::vector<KeptEntry>& kept = std::get<IconFileContents>(result).images.kept;
        // The one entry that took its slot is not kept, and all the kept entries share one buffer,
        // which shows the block was copied once.
        QCOMPARE(int(kept.size()), count - 1); // one image goes to its slot
        for (const KeptEntry& image : kept)
            QVERIFY(image.block.constData() == kept.front().block.constData());
    }

    void reportsFileErrors() {
        // A missing file and a missing folder give different error numbers.
        const auto missing = readIconFile(files_.path("missing.ico"));
        QVERIFY(std::holds_alternative<AppError>(missing));
        QCOMPARE(std::get<AppError>(missing).number, errors::fileNotFound);
        const auto noFolder = readIconFile(files_.path("nowhere/x.ico"));
        QVERIFY(std::holds_alternative<AppError>(noFolder));
        QCOMPARE(std::get<AppError>(noFolder).number, errors::pathNotFound);
        // An empty name resolves to the temporary folder itself, which is refused as a directory.
        const auto folder = readIconFile(files_.path(QString()));
        QVERIFY(std::holds_alternative<AppError>(folder));
        QCOMPARE(std::get<AppError>(folder).message(),
                 QStringLiteral("Error # 75 - Is a directory"));
    }

    void recognisesIconFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("icon");
        // By these rows, a name counts as an icon file when it ends in "ico" in any case, with or
        // without a dot before it. A longer suffix, a shorter name or "ico" only in a folder name
        // does not count.
        QTest::newRow("plain") << "/home/me/app.ico" << true;
        QTest::newRow("upper case") << "C:/ICONS/APP.ICO" << true;
        QTest::newRow("no dot") << "mexico" << true;
        QTest::newRow("just ico") << "ico" << true;
        QTest::newRow("cursor") << "arrow.cur" << false;
        QTest::newRow("ico inside") << "app.ico.bak" << false;
        QTest::newRow("folder named .ico") << "/icons.ico/app.png" << false;
        QTest::newRow("icon suffix") << "app.icon" << false;
        QTest::newRow("too short") << "co" << false;
    }
    void recognisesIconFileNames() {
        QFETCH(QString, name);
        QTEST(isIconFile(name), "icon");
    }
};

QTEST_GUILESS_MAIN(IcoReaderTest)
#include "tst_icoreader.moc"
