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

using icowriter::IconImages;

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
    return (x + y) % 5 == 0;
}
Colour patternColour(int x, int y) {
    return Colour::fromRgb(x * 37 % 256, y * 53 % 256, 0x40);
}
QImage patterned(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            raster::set(image, x, y, patternTransparent(x, y) ? background : patternColour(x, y));
    return image;
}

IconImages patternedImages(QSize custom) {
    return {patterned({16, 16}), patterned({32, 32}), patterned(custom)};
}

quint32 readU16(const QByteArray& bytes, int offset) {
    return quint32(quint8(bytes[offset])) | quint32(quint8(bytes[offset + 1])) << 8;
}
quint32 readU32(const QByteArray& bytes, int offset) {
    return readU16(bytes, offset) | readU16(bytes, offset + 2) << 16;
}

QString described(const std::optional<AppError>& error) {
    return error ? error->message() : QString();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

struct ExpectedImage {
    int width;
    int height;
    int bitCount;
    quint32 bytesInBlock;
    quint32 blockOffset;
};

} // namespace

Q_DECLARE_METATYPE(QList<ExpectedImage>)
Q_DECLARE_METATYPE(IconImages)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(SlotKind)
Q_DECLARE_METATYPE(std::vector<SlotKind>)

class IcoWriterTest : public QObject {
    Q_OBJECT
private slots:
    void fileLayout_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<QSize>("customSize");
        QTest::addColumn<int>("customBits");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<QList<ExpectedImage>>("images");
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
        QTest::newRow("Any 5x3 padded rows") << IconMode::AnySize << QSize(5, 3) << 24 << 122
                                             << QList<ExpectedImage>{{5, 3, 24, 100, 22}};
        QTest::newRow("Any 230x230 past 16-bit offsets")
            << IconMode::AnySize << QSize(230, 230) << 32 << 219022
            << QList<ExpectedImage>{{230, 230, 32, 219000, 22}};
        QTest::newRow("Any 256 wide: entry width 0")
            << IconMode::AnySize << QSize(256, 2) << 24 << 1662
            << QList<ExpectedImage>{{256, 2, 24, 1640, 22}};
        QTest::newRow("All sizes: Large, Small, then Custom at 32")
            << IconMode::AllSizes << QSize(48, 48) << 32 << 13806
            << QList<ExpectedImage>{
                   {32, 32, 24, 3240, 54}, {16, 16, 24, 872, 3294}, {48, 48, 32, 9640, 4166}};
        QTest::newRow("All sizes: Custom 5x3 at 24")
            << IconMode::AllSizes << QSize(5, 3) << 24 << 4266
            << QList<ExpectedImage>{
                   {32, 32, 24, 3240, 54}, {16, 16, 24, 872, 3294}, {5, 3, 24, 100, 4166}};
    }
    void fileLayout() {
        QFETCH(IconMode, iconMode);
        QFETCH(QSize, customSize);
        QFETCH(int, customBits);
        QFETCH(QList<ExpectedImage>, images);
        const QByteArray file =
            icowriter::encodeIcon(patternedImages(customSize), iconMode, background, customBits);
        QTEST(int(file.size()), "fileSize");

        QCOMPARE(readU16(file, 0), 0u);
        QCOMPARE(readU16(file, 2), 1u);
        QCOMPARE(readU16(file, 4), quint32(images.size()));
        for (int i = 0; i < images.size(); ++i) {
            const ExpectedImage& image = images[i];
            const int entry = 6 + 16 * i;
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
            QCOMPARE(readU32(file, block + 8), quint32(2 * image.height));
            QCOMPARE(readU16(file, block + 12), 1u);
            QCOMPARE(readU16(file, block + 14), quint32(image.bitCount));
            QCOMPARE(readU32(file, block + 16), 0u);
            QCOMPARE(readU32(file, block + 20), image.bytesInBlock - 40);
            QCOMPARE(file.mid(block + 24, 16), QByteArray(16, '\0'));
        }
        const ExpectedImage& last = images.last();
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
        QTest::newRow("5x3 at 24: 15 pixel bytes and one zero")
            << fiveByThree << 24
            << QByteArray::fromHex("000000 000000 000000 000000 0000ff 00"
                                   "000000 000000 000000 000000 000000 00"
                                   "563412 000000 000000 000000 ffffff 00")
            << QByteArray::fromHex("00000000 f8000000 50000000");
        QTest::newRow("5x3 at 32: opaque alpha 255, transparent 0")
            << fiveByThree << 32
            << QByteArray::fromHex("000000ff 000000ff 000000ff 000000ff 0000ffff"
                                   "00000000 00000000 00000000 00000000 00000000"
                                   "563412ff 00000000 000000ff 00000000 ffffffff")
            << QByteArray::fromHex("00000000 f8000000 50000000");
        const QStringList oneWide = {"r", ".", "k"};
        QTest::newRow("1 wide at 24")
            << oneWide << 24 << QByteArray::fromHex("00000000 00000000 0000ff00")
            << QByteArray::fromHex("00000000 80000000 00000000");
        QTest::newRow("1 wide at 32")
            << oneWide << 32 << QByteArray::fromHex("000000ff 00000000 0000ffff")
            << QByteArray::fromHex("00000000 80000000 00000000");
        QTest::newRow("mask bits cross a byte")
            << QStringList{".kkkkkkk.w"} << 24
            << QByteArray::fromHex("000000 000000 000000 000000 000000 000000 000000 000000"
                                   "000000 ffffff 0000")
            << QByteArray::fromHex("80800000");
    }
    void pixelRows() {
        QFETCH(QStringList, pixels);
        QFETCH(int, bits);
        QFETCH(QByteArray, colourRows);
        QFETCH(QByteArray, maskRows);
        const IconImages images{QImage(), QImage(), ascii::picture(pixels, legend)};
        const QByteArray file = icowriter::encodeIcon(images, IconMode::AnySize, background, bits);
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
    void readsBackWithQtReader() {
        QFETCH(IconMode, iconMode);
        QFETCH(QSize, customSize);
        QFETCH(int, customBits);
        QFETCH(QList<QSize>, sizes);
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        const std::optional<AppError> error = icowriter::writeIconFile(
            path, patternedImages(customSize), iconMode, background, customBits);
        QVERIFY2(!error, qPrintable(described(error)));

        // Qt's reader takes transparency from the alpha bytes at 32 bits; at 24 it ignores the
        // AND mask and shows a transparent pixel as the black of its colour bytes.
        const bool alphaRead = iconMode == IconMode::AnySize && customBits == 32;
        QImageReader reader(path, "ico");
        QCOMPARE(reader.imageCount(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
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
        QTest::newRow("16x16") << IconMode::SmallOnly << 22 << 16
                               << QByteArray::fromHex("00010000");
        QTest::newRow("32x32") << IconMode::LargeOnly << 22 << 32
                               << QByteArray::fromHex("00000001");
        QTest::newRow("MultiImage Large")
            << IconMode::Multi << 38 << 32 << QByteArray::fromHex("00000001");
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
            raster::set(image, 0, n - 1, background);
            raster::set(image, n - 1, 0, background);
            return image;
        };
        const IconImages images{cornersClear(16), cornersClear(32), QImage()};
        const QByteArray file = icowriter::encodeIcon(images, iconMode, background, 24);

        const int colourRows = blockOffset + 40;
        const int colourRowBytes = side * 3;
        const QByteArray transparentThenRed = QByteArray::fromHex("000000 0000ff");
        const QByteArray redThenTransparent = QByteArray::fromHex("0000ff 000000");
        QCOMPARE(file.mid(colourRows, 6), transparentThenRed);
        QCOMPARE(file.mid(colourRows + side * colourRowBytes - 6, 6), redThenTransparent);
        const QByteArray expectedMask =
            QByteArray::fromHex("80000000") + QByteArray((side - 2) * 4, '\0') + topMaskRow;
        QCOMPARE(file.mid(colourRows + side * colourRowBytes, side * 4), expectedMask);
    }

    void replacesLongerFileCompletely() {
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        QVERIFY(writeFile(path, QByteArray(10000, '\xAA')));
        const IconImages images = patternedImages({48, 48});
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, images, IconMode::SmallOnly, background, 24);
        QVERIFY2(!error, qPrintable(described(error)));
        QCOMPARE(readFile(path),
                 icowriter::encodeIcon(images, IconMode::SmallOnly, background, 24));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"icon.ico"});
    }

    void failedWriteKeepsTarget_data() {
        QTest::addColumn<QString>("target"); // inside a fresh temporary folder
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << "missing/icon.ico"
                                        << "" << 0 << "WriteDataToFile 76 Path not found";
        QTest::newRow("target is a folder") << "icon.ico"
                                            << "folder" << 0 << "WriteDataToFile 75 Is a directory";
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
        if (existing == "file")
            QVERIFY(writeFile(path, oldBytes));
        if (existing == "folder")
            QVERIFY(QDir(dir.path()).mkdir(target));

        std::optional<AppError> error;
        {
            std::optional<FileSizeLimit> limit;
            if (fileSizeLimit > 0)
                limit.emplace(rlim_t(fileSizeLimit));
            error = icowriter::writeIconFile(path, patternedImages({48, 48}), IconMode::Multi,
                                             background, 24);
        }
        QVERIFY(error);
        QFETCH(QString, message);
        QCOMPARE(icowriter::writeFailureMessage(path, *error), message + ": " + path);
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
        QTest::newRow("a mode past the list") << IconMode(6) << good << 24 << std::optional<int>();
        QTest::newRow("All sizes, Custom at 16 bits")
            << IconMode::AllSizes << good << 16 << std::optional<int>(errors::invalidArgument);
        QTest::newRow("Custom at 16 bits")
            << IconMode::AnySize << good << 16 << std::optional<int>(errors::invalidArgument);
        QTest::newRow("Custom without pixels")
            << IconMode::AnySize << IconImages{good.small, good.large, QImage()} << 24
            << std::optional<int>(errors::invalidArgument);
        QTest::newRow("Large of the wrong size")
            << IconMode::Multi << IconImages{good.small, good.small, good.custom} << 24
            << std::optional<int>(errors::invalidArgument);
    }
    void writesNothing() {
        QFETCH(IconMode, iconMode);
        QFETCH(IconImages, images);
        QFETCH(int, customBits);
        QFETCH(std::optional<int>, errorNumber);
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, images, iconMode, background, customBits);
        QCOMPARE(error.has_value(), errorNumber.has_value());
        if (error)
            QCOMPARE(error->number, *errorNumber);
        QVERIFY(!QFileInfo::exists(path));
    }

    void takesEachSlotOfTheDocument() {
        IconDocument doc;
        doc.slot(SlotKind::Small).image = patterned({16, 16});
        doc.slot(SlotKind::Large).image = patterned({32, 32});
        doc.slot(SlotKind::Custom).image = patterned({5, 3});
        doc.slot(SlotKind::Large).hasPicture = true;
        const IconImages images = IconImages::fromDocument(doc, SlotKind::Small);
        QCOMPARE(images.small.size(), QSize(16, 16));
        QCOMPARE(images.large.size(), QSize(32, 32));
        QCOMPARE(images.custom.size(), QSize(5, 3));
        QCOMPARE(icowriter::savedSlots(images, IconMode::AllSizes),
                 std::vector<SlotKind>{SlotKind::Large});
    }

    // "All sizes" saves the slots that hold a picture, Large, Small, Custom; the selected slot
    // when none does. The other modes save their fixed slots whatever they hold.
    void savedSlots_data() {
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<QString>("held"); // 's', 'l', 'c': the slots that hold a picture
        QTest::addColumn<SlotKind>("selected");
        QTest::addColumn<std::vector<SlotKind>>("saved");
        using V = std::vector<SlotKind>;
        const SlotKind s = SlotKind::Small, l = SlotKind::Large, c = SlotKind::Custom;
        QTest::newRow("all three") << IconMode::AllSizes << "slc" << c << V{l, s, c};
        QTest::newRow("Large and Custom") << IconMode::AllSizes << "lc" << c << V{l, c};
        QTest::newRow("Small alone") << IconMode::AllSizes << "s" << c << V{s};
        QTest::newRow("none: the selected Small") << IconMode::AllSizes << "" << s << V{s};
        QTest::newRow("none: the selected Custom") << IconMode::AllSizes << "" << c << V{c};
        QTest::newRow("MultiImage ignores what is held") << IconMode::Multi << "c" << c << V{l, s};
        QTest::newRow("Any size!") << IconMode::AnySize << "sl" << l << V{c};
        QTest::newRow("32x32") << IconMode::LargeOnly << "" << c << V{l};
        QTest::newRow("16x16") << IconMode::SmallOnly << "" << c << V{s};
        QTest::newRow("mode 0") << IconMode(0) << "slc" << c << V{};
    }
    void savedSlots() {
        QFETCH(IconMode, iconMode);
        QFETCH(QString, held);
        QFETCH(SlotKind, selected);
        IconImages images = patternedImages({48, 48});
        images.smallHasPicture = held.contains('s');
        images.largeHasPicture = held.contains('l');
        images.customHasPicture = held.contains('c');
        images.selected = selected;
        QTEST(icowriter::savedSlots(images, iconMode), "saved");
    }
};

QTEST_GUILESS_MAIN(IcoWriterTest)
#include "tst_icowriter.moc"
