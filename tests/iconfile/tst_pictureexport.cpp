#include "iconfile/PictureExport.h"
#include "model/Raster.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PictureFormat)

namespace {
constexpr Colour transparent = Colour::fromRgb(0xF0, 0xF0, 0xF0);
constexpr Colour red = Colour::fromRgb(255, 0, 0);

// Red with a transparent top-left pixel.
// The hole is a transparent pixel; the opaque pixel of the transparent colour beside it stays.
QImage redWithAHole() {
    QImage image = raster::filled({5, 3}, red);
    reinterpret_cast<QRgb*>(image.scanLine(0))[0] = pixels::transparent;
    raster::set(image, 1, 0, transparent);
    return image;
}

QByteArray head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}
} // namespace

// "Export as...": the bytes of the file match its name, or the filter when the name says nothing.
class PictureExportTest : public QObject {
    Q_OBJECT

private slots:
    void formatFollowsTheNameThenTheFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PictureFormat>("filter");
        QTest::addColumn<PictureFormat>("format");
        const PictureFormat png = PictureFormat::Png, bmp = PictureFormat::Bmp;
        QTest::newRow(".bmp under the PNG filter") << "a.bmp" << png << bmp;
        QTest::newRow(".BMP") << "A.BMP" << png << bmp;
        QTest::newRow(".dib") << "a.dib" << png << bmp;
        QTest::newRow(".png under the BMP filter") << "a.png" << bmp << png;
        QTest::newRow("no suffix, BMP filter") << "a" << bmp << bmp;
        QTest::newRow("no suffix, PNG filter") << "a" << png << png;
        QTest::newRow("another suffix") << "a.picture" << bmp << bmp;
        QTest::newRow("a folder named .bmp") << "x.bmp/a" << png << png;
    }
    void formatFollowsTheNameThenTheFilter() {
        QFETCH(QString, name);
        QFETCH(PictureFormat, filter);
        QTEST(exportFormat(name, filter), "format");
    }

    void writesTheFormatItIsAsked_data() {
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<int>("holeAlpha");
        QTest::newRow("BMP") << PictureFormat::Bmp << QByteArray("BM") << 255;
        QTest::newRow("PNG") << PictureFormat::Png << QByteArray("\x89PNG") << 0;
    }
    void writesTheFormatItIsAsked() {
        QFETCH(PictureFormat, format);
        QFETCH(QByteArray, signature);
        QTemporaryDir dir;
        // The name says nothing, so the bytes alone show the format.
        const QString path = dir.filePath("picture");
        QVERIFY(!exportPicture(path, redWithAHole(), transparent, format));
        QCOMPARE(head(path, int(signature.size())), signature);
        const QImage back(path, format == PictureFormat::Bmp ? "bmp" : "png");
        QCOMPARE(back.size(), QSize(5, 3));
        QTEST(qAlpha(back.pixel(0, 0)), "holeAlpha");
        QCOMPARE(back.pixel(4, 2), red.toQRgb());
        QCOMPARE(back.pixel(1, 0), transparent.toQRgb());
        if (format == PictureFormat::Bmp)
            QCOMPARE(back.pixel(0, 0), transparent.toQRgb());
    }

    void failureKeepsTheOldFile() {
        QTemporaryDir dir;
        QVERIFY(
            !exportPicture(dir.filePath("a.bmp"), redWithAHole(), transparent, PictureFormat::Bmp));
        const QByteArray before = head(dir.filePath("a.bmp"), 1 << 20);
        const std::optional<AppError> error =
            exportPicture(dir.filePath("a.bmp"), QImage(), transparent, PictureFormat::Bmp);
        QVERIFY(error);
        QCOMPARE(head(dir.filePath("a.bmp"), 1 << 20), before);
        const std::optional<AppError> noFolder = exportPicture(
            dir.filePath("none/a.bmp"), redWithAHole(), transparent, PictureFormat::Bmp);
        QVERIFY(noFolder);
        QCOMPARE(noFolder->number, errors::pathNotFound);
    }
};

QTEST_GUILESS_MAIN(PictureExportTest)
#include "tst_pictureexport.moc"
