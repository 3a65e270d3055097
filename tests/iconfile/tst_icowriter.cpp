/*
 * Tests the .ico encoder and file writer by building icon images from fixtures and checking the
 * produced bytes directly. Fixture pictures use a grey background colour that keyed() turns into
 * alpha 0, and IconImages::ofSlots then packs them into the Small, Large and Custom slots.
 * icowriter::encodeIcon yields the file bytes. readU16/readU32 decode those bytes little-endian to
 * check the 6-byte header, the 16-byte directory entries, the 40-byte bitmap headers, the colour
 * rows and the AND-mask rows. Other tests write through icowriter::writeIconFile into a temporary
 * folder, read the files back with Qt's ico reader, check what the folder holds afterwards, and
 * use FileSizeLimit to make a write fail partway.
 */
#include "AsciiPicture.h"
#include "iconfile/IcoRecords.h"
#include "iconfile/IcoWriter.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The window background, which is the transparent colour. No fixture colour equals it.
constexpr Colour background = Colour::fromRgb(0xF0, 0xF0, 0xF0);

// One character per pixel: '.' transparent, 'k' black, 'w' white, 'r' red, 'c' 0x12/0x34/0x56.
const ascii::Legend legend = {{{'.', background},
                               {'k', colours::black},
                               {'w', colours::white},
                               {'r', Colour::fromRgb(255, 0, 0)},
                               {'c', Colour::fromRgb(0x12, 0x34, 0x56)}}};

// A different colour in every pixel, with a diagonal pattern of transparent pixels.
bool patternTransparent(int x, int y) {
    // Transparent on every fifth anti-diagonal: (0,0), (4,1) and (2,3) are transparent, (1,0) is
    // not.
    return (x + y) % 5 == 0;
}
Colour patternColour(int x, int y) {
    // Red is x*37 mod 256 and green is y*53 mod 256, so (3,2) gives 111/106/0x40; blue stays 0x40,
    // which keeps every pattern colour apart from the background's 0xF0.
    return Colour::fromRgb(x * 37 % 256, y * 53 % 256, 0x40);
}
QImage patterned(QSize size) {
    // Format_RGB32 has no alpha, so transparency exists only as the background colour until
    // keyed() converts it.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            raster::set(image, x, y, patternTransparent(x, y) ? background : patternColour(x, y));
    return image;
}

// The slot the writer takes: the fixture's transparent colour as alpha 0.
QImage keyed(const QImage& image) {
    return raster::keyedToAlpha(image, background);
}

// Small is 16x16 and Large 32x32 from the same pattern; only the Custom size varies, which the
// fixed layouts in fileLayout_data depend on.
IconImages patternedImages(QSize custom) {
    return IconImages::ofSlots(keyed(patterned({16, 16})), keyed(patterned({32, 32})),
                               keyed(patterned(custom)));
}

quint32 readU16(const QByteArray& bytes, int offset) {
    // Little-endian: the byte at offset is the low one, so bytes 01 02 read as 0x0201. Each byte
    // passes through quint8 first so values above 0x7F are not sign-extended.
    return quint32(quint8(bytes[offset])) | quint32(quint8(bytes[offset + 1])) << 8;
}
quint32 readU32(const QByteArray& bytes, int offset) {
    // Two little-endian halves, the low half first.
    return readU16(bytes, offset) | readU16(bytes, offset + 2) << 16;
}

// Gives QVERIFY2 the error's message, or empty text when there is no error.
QString described(const std::optional<AppError>& error) {
    return error ? error->message() : QString();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes rather than failing here; the comparison
    // that follows then fails instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Succeeds only when the file opens and every byte is written; a short write counts as
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
public:
    // Saves the current limits, then lowers only the soft limit (rlim_cur) and leaves the hard
    // limit as it was, so the destructor can raise the soft limit back.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Exceeding RLIMIT_FSIZE sends SIGXFSZ, whose default action ends the process; ignoring it
        // makes the over-limit write fail with an error instead, which the writer must then
        // report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the saved limit and then the previous handler, so the checks after the failing
    // write and the later tests run without the limit.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Copying is deleted so that one owner restores the limit and the handler exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Expected directory-entry and bitmap-header values for one image. bytesInBlock counts the 40-byte
// header, the colour rows and the mask rows; blockOffset is where that block starts in the file.
struct ExpectedImage {
    int width;
    int height;
    int bitCount;
    quint32 bytesInBlock;
    quint32 blockOffset;
};

} // namespace

// Registers the types used in QTest data columns so QFETCH and QTEST can carry them.
Q_DECLARE_METATYPE(QList<ExpectedImage>)
Q_DECLARE_METATYPE(IconImages)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(SlotKind)
Q_DECLARE_METATYPE(std::vector<SlotKind>)

class IcoWriterTest : public QObject {
    Q_OBJECT
private slots:
    // Each block is 40 header bytes, then colour rows padded to 4 bytes, then mask rows of one bit
    // per pixel, also padded to 4 bytes. For 32x32 at 24 bits that is 40 + 32*96 + 32*4 = 3240
    // bytes, starting at 22 after the 6-byte header and one 16-byte entry, so the file is 3262.
    // Blocks follow in entry order: Multi puts Small at 38 + 3240 = 3278.
    void fileLayout_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<QSize>("customSize");
        QTest::addColumn<int>("customBits");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<QList<ExpectedImage>>("images");
        // Modes that write only the 16 and 32 slots ignore this custom size.
        const QSize unused(48, 48);
        QTest::newRow("32x32") << IconMode::LargeOnly << unused << 24 << 3262
                               << QList<ExpectedImage>{{32, 32, 24, 3240, 22}};
        QTest::newRow("16x16") << IconMode::SmallOnly << unused << 24 << 894
                               << QList<ExpectedImage>{{16, 16, 24, 872, 22}};
        QTest::newRow("MultiImage: Large first")
            << IconMode::Multi << unused << 24 << 4150
            << QList<ExpectedImage>{{32, 32, 24, 3240, 38}, {16, 16, 24, 872, 3278}};
        QTest::newRow("Any 48x48 at 24") << IconMode::AnySize << QSize(48, 48) << 24 << 7358
                                         << QList<ExpectedImage>{{48, 48, 24, 7336, 22}};
        QTest::newRow("Any 48x48 at 32") << IconMode::AnySize << QSize(48, 48) << 32 << 9662
                                         << QList<ExpectedImage>{{48, 48, 32, 9640, 22}};
        // At 5x3, colour rows of 15 bytes pad to 16 and mask rows of 1 byte pad to 4, so the block
        // is 40 + 3*16 + 3*4 = 100.
        QTest::newRow("Any 5x3 padded rows") << IconMode::AnySize << QSize(5, 3) << 24 << 122
                                             << QList<ExpectedImage>{{5, 3, 24, 100, 22}};
        // At 230x230 and 32 bits the block is 40 + 230*920 + 230*32 = 219000 bytes (230 mask bits
        // pad to 32 bytes), so the size fields need more than 16 bits.
        QTest::newRow("Any 230x230 past 16-bit offsets")
            << IconMode::AnySize << QSize(230, 230) << 32 << 219022
            << QList<ExpectedImage>{{230, 230, 32, 219000, 22}};
        // A width of 256 does not fit the entry's byte and is stored as 0, while the bitmap header
        // still holds 256; each row is 768 colour bytes and 32 mask bytes.
        QTest::newRow("Any 256 wide: entry width 0")
            << IconMode::AnySize << QSize(256, 2) << 24 << 1662
            << QList<ExpectedImage>{{256, 2, 24, 1640, 22}};
        // Three entries come first, so the first block starts at 6 + 3*16 = 54, with Large before
        // Small before Custom.
        QTest::newRow("All sizes: Large, Small, then Custom at 32")
            << IconMode::AllSizes << QSize(48, 48) << 32 << 13806
            << QList<ExpectedImage>{
                   {32, 32, 24, 3240, 54}, {16, 16, 24, 872, 3294}, {48, 48, 32, 9640, 4166}};
        QTest::newRow("All sizes: Custom 5x3 at 24")
            << IconMode::AllSizes << QSize(5, 3) << 24 << 4266
            << QList<ExpectedImage>{
                   {32, 32, 24, 3240, 54}, {16, 16, 24, 872, 3294}, {5, 3, 24, 100, 4166}};
    }
    // Reads back the directory header (reserved 0, type 1, image count), then each entry and each
    // bitmap header.
    void fileLayout() {
        QFETCH(IconMode, iconMode);
        QFETCH(QSize, customSize);
        QFETCH(int, customBits);
        QFETCH(QList<ExpectedImage>, images);
        const QByteArray file =
            icowriter::encodeIcon(patternedImages(customSize), iconMode, customBits);
        QTEST(int(file.size()), "fileSize");

        QCOMPARE(readU16(file, 0), 0u);
        QCOMPARE(readU16(file, 2), 1u);
        QCOMPARE(readU16(file, 4), quint32(images.size()));
        for (int i = 0; i < images.size(); ++i) {
            const ExpectedImage& image = images[i];
            // Entries are 16 bytes each and follow the 6-byte header.
            const int entry = 6 + 16 * i;
            // The width and height bytes take the size modulo 256, so 256 is written as 0.
            QCOMPARE(quint8(file[entry]), quint8(image.width % 256));
            QCOMPARE(quint8(file[entry + 1]), quint8(image.height % 256));
            QCOMPARE(readU16(file, entry + 2), 0u); // colour count, reserved
            QCOMPARE(readU16(file, entry + 4), 1u);
            QCOMPARE(readU16(file, entry + 6), quint32(image.bitCount));
            QCOMPARE(readU32(file, entry + 8), image.bytesInBlock);
            QCOMPARE(readU32(file, entry + 12), image.blockOffset);

            const int block = int(image.blockOffset);
            QCOMPARE(readU32(file, block), 40u);
            QCOMPARE(readU32(file, block + 4), quint32(image.width));
            // The bitmap height counts both the colour rows and the mask rows, hence twice the
            // image height.
            QCOMPARE(readU32(file, block + 8), quint32(2 * image.height));
            QCOMPARE(readU16(file, block + 12), 1u);
            QCOMPARE(readU16(file, block + 14), quint32(image.bitCount));
            // Compression 0 (none); the size field after it is everything in the block except its
            // 40-byte header.
            QCOMPARE(readU32(file, block + 16), 0u);
            QCOMPARE(readU32(file, block + 20), image.bytesInBlock - 40);
            // The last 16 header bytes (resolutions and colour counts) are all zero.
            QCOMPARE(file.mid(block + 24, 16), QByteArray(16, '\0'));
        }
        const ExpectedImage& last = images.last();
        // The last block ends exactly at the end of the file, so nothing trails it.
        QCOMPARE(qsizetype(last.blockOffset + last.bytesInBlock), file.size());
    }

    // Rows are listed bottom row first, as the file stores them.
    void pixelRows_data() {
        QTest::addColumn<QStringList>("pixels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("colourRows");
        QTest::addColumn<QByteArray>("maskRows");
        const QStringList fiveByThree = {
            "c.k.w",
            ".....",
            "kkkkr",
        };
        // Colours are stored blue, green, red, so r reads 0000ff and c reads 563412; transparent
        // pixels get zero colour bytes. A mask bit is 1 where a pixel is transparent, most
        // significant bit first: the middle row's five set bits give f8, and the top row's pixels
        // 1 and 3 give 50.
        QTest::newRow("5x3 at 24: 15 pixel bytes and one zero")
            << fiveByThree << 24
            << QByteArray::fromHex("000000 000000 000000 000000 0000ff 00"
                                   "000000 000000 000000 000000 000000 00"
                                   "563412 000000 000000 000000 ffffff 00")
            << QByteArray::fromHex("00000000 f8000000 50000000");
        // At 32 bits each pixel takes four bytes with alpha last, so rows need no padding and the
        // mask is the same as at 24 bits.
        QTest::newRow("5x3 at 32: opaque alpha 255, transparent 0")
            << fiveByThree << 32
            << QByteArray::fromHex("000000ff 000000ff 000000ff 000000ff 0000ffff"
                                   "00000000 00000000 00000000 00000000 00000000"
                                   "563412ff 00000000 000000ff 00000000 ffffffff")
            << QByteArray::fromHex("00000000 f8000000 50000000");
        const QStringList oneWide = {"r", ".", "k"};
        // A 3-byte colour row pads to 4; only the transparent middle row sets its mask bit, giving
        // 80.
        QTest::newRow("1 wide at 24")
            << oneWide << 24 << QByteArray::fromHex("00000000 00000000 0000ff00")
            << QByteArray::fromHex("00000000 80000000 00000000");
        QTest::newRow("1 wide at 32")
            << oneWide << 32 << QByteArray::fromHex("000000ff 00000000 0000ffff")
            << QByteArray::fromHex("00000000 80000000 00000000");
        // Of the ten pixels, pixel 0 sets the top bit of byte 0 and pixel 8 the top bit of byte 1,
        // so the mask row is 80 80 plus two padding bytes; the 30 colour bytes pad to 32.
        QTest::newRow("mask bits cross a byte")
            << QStringList{".kkkkkkk.w"} << 24
            << QByteArray::fromHex("000000 000000 000000 000000 000000 000000 000000 000000"
                                   "000000 ffffff 0000")
            << QByteArray::fromHex("80800000");
    }
    // Only the Custom slot is written in AnySize mode, so the single block's pixel data starts at
    // 22 + 40 = 62: colour rows first, then mask rows to the end of the file.
    void pixelRows() {
        QFETCH(QStringList, pixels);
        QFETCH(int, bits);
        QFETCH(QByteArray, colourRows);
        QFETCH(QByteArray, maskRows);
        const IconImages images =
            IconImages::ofSlots(QImage(), QImage(), keyed(ascii::picture(pixels, legend)));
        const QByteArray file = icowriter::encodeIcon(images, IconMode::AnySize, bits);
        QCOMPARE(file.mid(62, colourRows.size()), colourRows);
        QCOMPARE(file.mid(62 + colourRows.size()), maskRows);
    }

    // Qt's own .ico reader must see the pixels and the transparency that were saved.
    void readsBackWithQtReader_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<QSize>("customSize");
        QTest::addColumn<int>("customBits");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("32x32") << IconMode::LargeOnly << QSize(48, 48) << 24
                               << QList<QSize>{{32, 32}};
        QTest::newRow("16x16") << IconMode::SmallOnly << QSize(48, 48) << 24
                               << QList<QSize>{{16, 16}};
        QTest::newRow("MultiImage")
            << IconMode::Multi << QSize(48, 48) << 24 << QList<QSize>{{32, 32}, {16, 16}};
        QTest::newRow("Any 48x48 at 24")
            << IconMode::AnySize << QSize(48, 48) << 24 << QList<QSize>{{48, 48}};
        QTest::newRow("Any 48x48 at 32")
            << IconMode::AnySize << QSize(48, 48) << 32 << QList<QSize>{{48, 48}};
        QTest::newRow("Any 5x3 at 24")
            << IconMode::AnySize << QSize(5, 3) << 24 << QList<QSize>{{5, 3}};
        QTest::newRow("Any 7x9 at 32")
            << IconMode::AnySize << QSize(7, 9) << 32 << QList<QSize>{{7, 9}};
    }
    // Writes a real file and reads each image back through QImageReader, comparing every pixel
    // with the pattern it was built from.
    void readsBackWithQtReader() {
        QFETCH(IconMode, iconMode);
        QFETCH(QSize, customSize);
        QFETCH(int, customBits);
        QFETCH(QList<QSize>, sizes);
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, patternedImages(customSize), iconMode, customBits);
        // A failed write stops the test with the error's message.
        QVERIFY2(!error, qPrintable(described(error)));

        // Qt's reader takes transparency from the alpha bytes at 32 bits; at 24 it ignores the
        // AND mask and shows a transparent pixel as the black of its colour bytes.
        const bool alphaRead = iconMode == IconMode::AnySize && customBits == 32;
        QImageReader reader(path, "ico");
        QCOMPARE(reader.imageCount(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            // Converting to ARGB32 lets every pixel be read as a QRgb from the scan line, whatever
            // format the reader returns.
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), sizes[i]);
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const QString where = QStringLiteral("image %1 at %2,%3").arg(i).arg(x).arg(y);
                    const QRgb expected = !patternTransparent(x, y) ? patternColour(x, y).toQRgb()
                                          : alphaRead               ? qRgba(0, 0, 0, 0)
                                                                    : qRgb(0, 0, 0);
                    QVERIFY2(line[x] == expected, qPrintable(where));
                }
            }
        }
    }

    // The fixed slots' mask rows: two or four data bytes padded to 32 bits, bottom row first.
    void fixedSlotMasks_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<int>("blockOffset");
        QTest::addColumn<int>("side");
        QTest::addColumn<QByteArray>("topMaskRow");
        // At 16 pixels the mask row has two data bytes; the top-right pixel 15 is the lowest bit
        // of the second byte, giving 00 01 and then two padding bytes. At 32 pixels it is the
        // lowest bit of the fourth byte.
        QTest::newRow("16x16") << IconMode::SmallOnly << 22 << 16
                               << QByteArray::fromHex("00010000");
        QTest::newRow("32x32") << IconMode::LargeOnly << 22 << 32
                               << QByteArray::fromHex("00000001");
        QTest::newRow("MultiImage Large")
            << IconMode::Multi << 38 << 32 << QByteArray::fromHex("00000001");
        // MultiImage's Small block starts at 38 + 3240 = 3278, after the Large block.
        QTest::newRow("MultiImage Small")
            << IconMode::Multi << 3278 << 16 << QByteArray::fromHex("00010000");
    }
    void fixedSlotMasks() {
        QFETCH(IconMode, iconMode);
        QFETCH(int, blockOffset);
        QFETCH(int, side);
        QFETCH(QByteArray, topMaskRow);
        // Red everywhere but the bottom-left and the top-right corner, which are transparent.
        const auto cornersClear = [](int n) {
            QImage image = raster::filled({n, n}, Colour::fromRgb(255, 0, 0), QImage::Format_RGB32);
            // Row n-1 is the image's bottom row, which the file stores first.
            raster::set(image, 0, n - 1, background);
            // Row 0 is the top row, stored last.
            raster::set(image, n - 1, 0, background);
            return image;
        };
        const IconImages images =
            IconImages::ofSlots(keyed(cornersClear(16)), keyed(cornersClear(32)), QImage());
        const QByteArray file = icowriter::encodeIcon(images, iconMode, 24);

        // Colour rows follow the 40-byte bitmap header.
        const int colourRows = blockOffset + 40;
        // At 24 bits a 16- or 32-pixel row is 48 or 96 bytes, already a multiple of 4, so there is
        // no padding and the last 6 colour bytes are the top row's last two pixels.
        const int colourRowBytes = side * 3;
        const QByteArray transparentThenRed = QByteArray::fromHex("000000 0000ff");
        const QByteArray redThenTransparent = QByteArray::fromHex("0000ff 000000");
        QCOMPARE(file.mid(colourRows, 6), transparentThenRed);
        QCOMPARE(file.mid(colourRows + side * colourRowBytes - 6, 6), redThenTransparent);
        // The mask runs bottom row first: its pixel 0 is transparent (80), the middle rows are
        // fully opaque, and the top row ends with the transparent top-right pixel.
        const QByteArray expectedMask =
            QByteArray::fromHex("80000000") + QByteArray((side - 2) * 4, '\0') + topMaskRow;
        QCOMPARE(file.mid(colourRows + side * colourRowBytes, side * 4), expectedMask);
    }

    // Overwrites a 10000-byte file with an 894-byte icon. The result must equal the encoded bytes
    // exactly, with no old bytes after them, and the folder must hold only the target.
    void replacesLongerFileCompletely() {
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        QVERIFY(writeFile(path, QByteArray(10000, '\xAA')));
        const IconImages images = patternedImages({48, 48});
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, images, IconMode::SmallOnly, 24);
        QVERIFY2(!error, qPrintable(described(error)));
        QCOMPARE(readFile(path), icowriter::encodeIcon(images, IconMode::SmallOnly, 24));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"icon.ico"});
    }

    // Each case makes the write fail a different way and gives the text that writeFailureMessage
    // must put before ": " and the path.
    void failedWriteKeepsTarget_data() {
        QTest::addColumn<QString>("target"); // inside a fresh temporary folder
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << "missing/icon.ico"
                                        << "" << 0 << "WriteDataToFile 76 Path not found";
        QTest::newRow("target is a folder") << "icon.ico"
                                            << "folder" << 0 << "WriteDataToFile 75 Is a directory";
        // A 1000-byte file size limit stops the 4150-byte MultiImage file partway.
        QTest::newRow("disk full midway") << "icon.ico"
                                          << "file" << 1000 << "WriteDataToFile 61 Disk full";
    }
    void failedWriteKeepsTarget() {
        QFETCH(QString, target);
        QFETCH(QString, existing);
        QFETCH(int, fileSizeLimit);
        QTemporaryDir dir;
        const QString path = dir.filePath(target);
        const QByteArray oldBytes("an older icon");
        // The target starts as an older file, as a folder, or absent, following the existing
        // column.
        if (existing == "file")
            QVERIFY(writeFile(path, oldBytes));
        if (existing == "folder")
            QVERIFY(QDir(dir.path()).mkdir(target));

        std::optional<AppError> error;
        {
            std::optional<FileSizeLimit> limit;
            if (fileSizeLimit > 0)
                limit.emplace(rlim_t(fileSizeLimit));
            error = icowriter::writeIconFile(path, patternedImages({48, 48}), IconMode::Multi, 24);
        }
        QVERIFY(error);
        QFETCH(QString, message);
        QCOMPARE(icowriter::writeFailureMessage(path, *error), message + ": " + path);
        // A failed write must leave an existing target byte for byte as it was, a folder still a
        // folder, and a missing target still missing, with nothing else left in the folder.
        if (existing == "file")
            QCOMPARE(readFile(path), oldBytes);
        QCOMPARE(QFileInfo(path).isDir(), existing == "folder");
        QCOMPARE(QFileInfo::exists(path), !existing.isEmpty());
        const QStringList left =
            QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QCOMPARE(left, existing.isEmpty() ? QStringList() : QStringList{target});
    }

    void writesNothing_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<IconImages>("images");
        QTest::addColumn<int>("customBits");
        QTest::addColumn<std::optional<int>>("errorNumber");
        const IconImages good = patternedImages({48, 48});
        IconImages noCustom = good;
        noCustom.slot(SlotKind::Custom).image = QImage();
        IconImages smallAsLarge = good;
        smallAsLarge.slot(SlotKind::Large).image = good.slot(SlotKind::Small).image;
        IconImages nothing = good;
        for (ImageSlot& slot : nothing.imageSlots)
            slot.drawn = false;
        // A mode value outside the enumeration writes no file but is not reported as an error.
        QTest::newRow("a mode past the list") << IconMode(6) << good << 24 << std::optional<int>();
        // Custom is refused at 16 bits even when All sizes also writes the fixed slots.
        QTest::newRow("All sizes, Custom at 16 bits")
            << IconMode::AllSizes << good << 16 << std::optional<int>(errors::invalidArgument);
        QTest::newRow("Custom at 16 bits")
            << IconMode::AnySize << good << 16 << std::optional<int>(errors::invalidArgument);
        QTest::newRow("Custom without pixels")
            << IconMode::AnySize << noCustom << 24 << std::optional<int>(errors::invalidArgument);
        // Large must be 32x32; holding the 16x16 picture instead is refused.
        QTest::newRow("Large of the wrong size")
            << IconMode::Multi << smallAsLarge << 24 << std::optional<int>(errors::invalidArgument);
        // With no slot drawn, All sizes is refused.
        QTest::newRow("All sizes with no picture")
            << IconMode::AllSizes << nothing << 24 << std::optional<int>(errors::invalidArgument);
        // The directory counts its images in 16 bits: one more would wrap the count round.
        IconImages crowded = good;
        // 65533 kept entries plus the three drawn slots make 65536 images.
        crowded.kept.assign(65533, KeptEntry{16, 16, 0, 0, 1, 32, 32, false, QByteArray(40, 'k')});
        QTest::newRow("65,536 images")
            << IconMode::AllSizes << crowded << 24 << std::optional<int>(errors::invalidArgument);
    }
    // Every case must leave no file at the path, whether or not an error is returned; when there
    // is one, its number must match.
    void writesNothing() {
        QFETCH(IconMode, iconMode);
        QFETCH(IconImages, images);
        QFETCH(int, customBits);
        QFETCH(std::optional<int>, errorNumber);
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, images, iconMode, customBits);
        QCOMPARE(error.has_value(), errorNumber.has_value());
        if (error)
            QCOMPARE(error->number, *errorNumber);
        QVERIFY(!QFileInfo::exists(path));
    }

    // "All sizes" saves the slots that hold a picture, Large, Small, Custom; a slot only
    // selected is not written. The other modes save their fixed slots whatever they hold.
    void savedSlots_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<QString>("held"); // 's', 'l', 'c': the slots drawn on
        QTest::addColumn<std::vector<SlotKind>>("saved");
        using V = std::vector<SlotKind>;
        const SlotKind s = SlotKind::Small, l = SlotKind::Large, c = SlotKind::Custom;
        // All sizes keeps the order Large, Small, Custom whatever order the held letters are in.
        QTest::newRow("all three") << IconMode::AllSizes << "slc" << V{l, s, c};
        QTest::newRow("Large and Custom") << IconMode::AllSizes << "lc" << V{l, c};
        QTest::newRow("Small alone") << IconMode::AllSizes << "s" << V{s};
        QTest::newRow("none") << IconMode::AllSizes << "" << V{};
        QTest::newRow("MultiImage ignores what is held") << IconMode::Multi << "c" << V{l, s};
        QTest::newRow("Any size!") << IconMode::AnySize << "sl" << V{c};
        QTest::newRow("32x32") << IconMode::LargeOnly << "" << V{l};
        QTest::newRow("16x16") << IconMode::SmallOnly << "" << V{s};
        // Mode 0 saves no slot even though all three are held.
        QTest::newRow("mode 0") << IconMode(0) << "slc" << V{};
    }
    void savedSlots() {
        QFETCH(IconMode, iconMode);
        QFETCH(QString, held);
        IconDocument doc;
        // Selected slots hold a picture; only the ones drawn on, loaded or built are saved.
        for (ImageSlot& slot : doc.imageSlots)
            slot.hasPicture = true;
        doc.slot(SlotKind::Small).drawn = held.contains('s');
        doc.slot(SlotKind::Large).drawn = held.contains('l');
        doc.slot(SlotKind::Custom).drawn = held.contains('c');
        QTEST(icowriter::savedSlots(doc, iconMode), "saved");
    }

    // A slot with partly transparent pixels is written at 32 bits with its alpha, whatever the
    // mode would write otherwise; the AND mask marks its pixels of alpha 0.
    void partialAlphaIsWrittenAt32Bits_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<int>("customBits");
        QTest::newRow("32x32") << IconMode::LargeOnly << 24;
        QTest::newRow("All sizes, Custom at 24") << IconMode::AllSizes << 24;
    }
    void partialAlphaIsWrittenAt32Bits() {
        QFETCH(IconMode, iconMode);
        QFETCH(int, customBits);
        // The image is opaque except the first five pixels of the bottom row, whose alphas 0, 1,
        // 127, 128 and 254 cover fully and partly transparent values.
        QImage large(32, 32, QImage::Format_ARGB32);
        large.fill(qRgba(10, 20, 30, 255));
        const QRgb samples[] = {qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 1), qRgba(0, 255, 0, 127),
                                qRgba(0, 0, 255, 128), qRgba(9, 8, 7, 254)};
        for (int x = 0; x < 5; ++x)
            reinterpret_cast<QRgb*>(large.scanLine(31))[x] = samples[x];
        // Only Large stays drawn, so both modes save one image.
        IconImages images = IconImages::ofSlots(QImage(), large, QImage());
        images.slot(SlotKind::Small).drawn = false;
        images.slot(SlotKind::Custom).drawn = false;
        const QByteArray file = icowriter::encodeIcon(images, iconMode, customBits);
        QCOMPARE(readU16(file, 4), 1u);
        // The entry's bit count is 32 even though 24 was asked for.
        QCOMPARE(readU16(file, 6 + 6), 32u);
        const int block = int(readU32(file, 6 + 12));
        QCOMPARE(readU16(file, block + 14), 32u);
        // The bottom row comes first: blue, green, red, alpha.
        QCOMPARE(file.mid(block + 40, 24),
                 QByteArray::fromHex("00000000 00 00 ff 01 00 ff 00 7f ff 00 00 80 07 08 09 fe "
                                     "1e 14 0a ff"));
        // Mask rows follow 32 colour rows of 128 bytes. Only the alpha-0 pixel sets a bit (80);
        // the alpha-1 pixel does not.
        const int mask = block + 40 + 32 * 32 * 4;
        QCOMPARE(file.mid(mask, 4), QByteArray::fromHex("80000000"));
        // The file ends right after 32 mask rows of 4 bytes each.
        QCOMPARE(int(file.size()), block + 40 + 32 * 32 * 4 + 32 * 4);
    }

    // "All sizes" writes the kept images after the slots, smallest first, each as its bytes and
    // directory fields were; the other modes leave them out.
    void keptImagesFollowTheSlots() {
        IconImages images = patternedImages({48, 48});
        images.slot(SlotKind::Small).drawn = false;
        images.slot(SlotKind::Custom).drawn = false;
        // A 256x256 PNG entry and a 24x24 4-bit one. Their first six values come back below as the
        // entry's width, height, colour count, reserved byte, planes and bit count.
        KeptEntry big{256, 256, 0, 0, 1, 32, 32, true, QByteArray("a PNG stream")};
        KeptEntry small4{24, 24, 16, 0, 1, 4, 4, false, QByteArray(7, 'x')};
        // Listed largest first, yet written smallest first, after the single Large slot.
        images.kept = {big, small4};
        const QByteArray file = icowriter::encodeIcon(images, IconMode::AllSizes, 32);
        QCOMPARE(readU16(file, 4), 3u);
        // Entry 1 is the 24x24 image: 18 18, 16 colours, reserved 0, 1 plane, 4 bits, and a 7-byte
        // size.
        QCOMPARE(file.mid(6 + 16, 8), QByteArray::fromHex("1818 1000 0100 0400"));
        QCOMPARE(readU32(file, 6 + 16 + 8), 7u);
        // Entry 2 is the 256x256 image, its sizes stored as 0 and its 32 bits as 20 00.
        QCOMPARE(file.mid(6 + 32, 8), QByteArray::fromHex("0000 0000 0100 2000"));
        QCOMPARE(file.mid(int(readU32(file, 6 + 16 + 12)), 7), QByteArray(7, 'x'));
        // The PNG bytes are copied unchanged and end the file, so their offset is the file size
        // minus 12.
        QCOMPARE(file.right(12), QByteArray("a PNG stream"));
        QCOMPARE(readU32(file, 6 + 32 + 12), quint32(file.size() - 12));
        // LargeOnly leaves both kept images out, so the directory holds one entry.
        QCOMPARE(readU16(icowriter::encodeIcon(images, IconMode::LargeOnly, 32), 4), 1u);
    }

    // An image no slot holds becomes a 32-bit entry, or a PNG one at 256 x 256.
    void entryOfAnImage() {
        // A uniformly semi-transparent 48x48 image becomes a BMP entry of 40 header bytes, 48*48*4
        // colour bytes and 48 mask rows of 8 bytes (6 bytes padded to 8).
        QImage soft(48, 48, QImage::Format_ARGB32);
        soft.fill(qRgba(200, 100, 50, 90));
        const KeptEntry bmpEntry = icowriter::entryOf(soft);
        QCOMPARE(int(bmpEntry.bitCount), 32);
        QVERIFY(!bmpEntry.png);
        QCOMPARE(bmpEntry.block.size(), 40 + 48 * 48 * 4 + 48 * 8);
        // The first pixel is stored blue, green, red, alpha: 0x32 = 50, 0x64 = 100, 0xc8 = 200,
        // 0x5a = 90, not premultiplied.
        QCOMPARE(bmpEntry.block.mid(40, 4), QByteArray::fromHex("3264c85a"));

        // At 256x256 the entry becomes a PNG stream, checked by its signature and by decoding one
        // pixel back to the same colour.
        QImage big(256, 256, QImage::Format_ARGB32);
        big.fill(qRgba(200, 100, 50, 90));
        const KeptEntry pngEntry = icowriter::entryOf(big);
        QVERIFY(pngEntry.png);
        QVERIFY(pngEntry.block.startsWith("\x89PNG"));
        QCOMPARE(
            QImage::fromData(pngEntry.block).convertToFormat(QImage::Format_ARGB32).pixel(9, 9),
            qRgba(200, 100, 50, 90));
    }
};

// Runs the test object without a GUI application; only images and files are used.
QTEST_GUILESS_MAIN(IcoWriterTest)
#include "tst_icowriter.moc"
