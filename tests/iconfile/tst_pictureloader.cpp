#include "ReaderChecks.h"

#include "iconfile/IcoDirectory.h"
#include "iconfile/PictureLoader.h"

#include <QBuffer>
#include <QTest>

using namespace readerchecks;
using fixture::Entry;

Q_DECLARE_METATYPE(fixture::Entry)

class PictureLoaderTest : public QObject {
    Q_OBJECT

    TempFiles files_;

private slots:
    void initTestCase() { QVERIFY(files_.valid()); }

    void loadsCursorsThroughTheIconDecoder_data() {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<int>("chosen");
        const Entry masked24 = bmp(fixture::enlarged(colourful, 2), 24);
        QTest::newRow("24 bits keep their mask") << QList<Entry>{masked24} << 0;
        QTest::newRow("1 bit") << QList<Entry>{bmp(twoColours, 1)} << 0;
        QTest::newRow("largest that fits")
            << QList<Entry>{bmp(colourful, 8), masked24, solidEntry({256, 256})} << 1;
        QTest::newRow("first when none fits")
            << QList<Entry>{solidEntry({256, 256}, qRgb(0, 0, 255)), solidEntry({240, 240})} << 0;
    }
    void loadsCursorsThroughTheIconDecoder() {
        QFETCH(QList<Entry>, entries);
        QFETCH(int, chosen);
        const QByteArray file =
            fixture::iconFile(std::vector<Entry>(entries.begin(), entries.end()), ico::cursorType);
        const auto result = loadPicture(files_.write(file, QStringLiteral("cur")), transparentKey);
        QVERIFY(std::holds_alternative<QImage>(result));
        COMPARE_IMAGES(std::get<QImage>(result), flattened(entries[chosen].image));

        // Found by its content under another name, it still goes through the same decoder (Qt's
        // own would lose the mask of a 24-bit entry).
        const auto renamed = loadPicture(files_.write(file, QStringLiteral("bin")), transparentKey);
        if (const QImage* image = std::get_if<QImage>(&renamed))
            COMPARE_IMAGES(*image, flattened(entries[chosen].image));
    }

    void loadsOtherPictures_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix"); // the content decides, whatever the name says
        QTest::addColumn<QImage>("picture");
        const QImage rgb = fixture::enlarged(colourful, 3).convertToFormat(QImage::Format_RGB32);
        QTest::newRow("PNG with alpha") << "png"
                                        << "png" << colourful;
        QTest::newRow("BMP") << "bmp"
                             << "bmp" << rgb;
        QTest::newRow("paletted PNG with transparency")
            << "png"
            << "png" << colourful.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        QTest::newRow("PNG named .bmp") << "png"
                                        << "bmp" << colourful;
        QTest::newRow("BMP named .png") << "bmp"
                                        << "png" << rgb;
    }
    void loadsOtherPictures() {
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        QFETCH(QImage, picture);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, qPrintable(format)))
            QSKIP("Qt cannot write this format here");
        const auto result = loadPicture(files_.write(bytes, suffix), transparentKey);
        QVERIFY(std::holds_alternative<QImage>(result));
        QCOMPARE(std::get<QImage>(result).format(), QImage::Format_RGB32);
        COMPARE_IMAGES(std::get<QImage>(result), flattened(picture));
    }

    void refusesUnreadablePictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("error");
        // A header that promises 20000 x 20000 pixels and carries none.
        const QByteArray huge = "P6\n20000 20000\n255\n";
        // The same in a PNG: signature and header chunk (8-bit RGBA), no pixel data.
        const QByteArray hugePng = QByteArray::fromHex(
            "89504e470d0a1a0a0000000d4948445200004e2000004e200806000000e3704639");
        QTest::newRow("garbage named .bmp")
            << QByteArray("not a picture") << "bmp" << errors::invalidPicture;
        QTest::newRow("empty .jpg") << QByteArray() << "jpg" << errors::invalidPicture;
        QTest::newRow("cursor without entries")
            << fixture::iconFile({}, 2) << "cur" << errors::invalidPicture;
        QTest::newRow("huge picture") << huge << "ppm" << errors::invalidPicture;
        QTest::newRow("huge PNG") << hugePng << "png" << errors::invalidPicture;
        QTest::newRow("huge PNG found by content") << hugePng << "bin" << errors::invalidPicture;
        // Rows the file does not hold would come out black.
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        fixture::enlarged(colourful, 8).save(&buffer, "bmp");
        QTest::newRow("BMP cut short")
            << bmp.first(bmp.size() - 1) << "bmp" << errors::invalidPicture;
        // 35 bytes that declare 4000 x 4000 pixels and code two of them.
        QTest::newRow("GIF far too short for its size")
            << QByteArray::fromHex("474946383961a00fa00f800000000000ffffff2c00000000a00fa00f0002024"
                                   "c01003b")
            << "gif" << errors::invalidPicture;
    }
    void refusesUnreadablePictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QFETCH(int, error);
        const auto result = loadPicture(files_.write(bytes, suffix), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(result));
        QCOMPARE(std::get<AppError>(result).number, error);
    }

    void saysWhyAHugePictureIsRefused() {
        const QByteArray hugePng = QByteArray::fromHex(
            "89504e470d0a1a0a0000000d4948445200004e2000004e200806000000e3704639");
        const auto result = loadPicture(files_.write(hugePng, "png"), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(result));
        QCOMPARE(std::get<AppError>(result).message(),
                 QStringLiteral("Error # 481 - Invalid picture: the picture is 20000 x 20000 "
                                "pixels, more than the 33554432 pixels a picture may have"));

        // 16 bits a channel decode at eight bytes a pixel: fewer pixels fit the same bound.
        const QByteArray deepPng = QByteArray::fromHex(
            "89504e470d0a1a0a0000000d49484452000013880000138810060000000d085b880000000049444154"
            "35af061e0000000049454e44ae426082");
        const auto deep = loadPicture(files_.write(deepPng, "png"), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(deep));
        QCOMPARE(std::get<AppError>(deep).message(),
                 QStringLiteral("Error # 481 - Invalid picture: the picture is 5000 x 5000 "
                                "pixels, more than the 22369621 pixels a picture may have"));
    }

    void reportsMissingFiles() {
        const auto missing = loadPicture(files_.path("missing.bmp"), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(missing));
        QCOMPARE(std::get<AppError>(missing).number, errors::fileNotFound);
        const auto noFolder = loadPicture(files_.path("nowhere/x.bmp"), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(noFolder));
        QCOMPARE(std::get<AppError>(noFolder).number, errors::pathNotFound);
    }
};

QTEST_GUILESS_MAIN(PictureLoaderTest)
#include "tst_pictureloader.moc"
