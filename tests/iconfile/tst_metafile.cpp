#include "ReaderChecks.h"
#include "WmfFixture.h"

#include "iconfile/MetafileGdi.h"
#include "iconfile/MetafileHeader.h"
#include "iconfile/MetafileRenderer.h"
#include "iconfile/PictureLoader.h"
#include "model/Raster.h"

#include <QTest>
#include <functional>

using namespace readerchecks;
using wmffixture::Metafile;

namespace {

// The fixture's shapes scaled by `factor`: a metafile whose logical units are `factor` times
// those of the fixture, behind the same window.
Metafile scaledShapes(int factor, QPoint origin = {}) {
    Metafile m;
    m.windowOrg(origin.x(), origin.y());
    m.windowExt(64 * factor, 32 * factor);
    m.select(m.pen(5, 0, colours::black));
    m.select(m.brush(wmffixture::red));
    const auto scaled = [&](QRect r) {
        return QRect(origin + r.topLeft() * factor, r.size() * factor);
    };
    m.rectangle(scaled(QRect(QPoint(4, 4), QPoint(27, 19))));
    m.select(m.brush(wmffixture::blue));
    m.ellipse(scaled(QRect(QPoint(36, 4), QPoint(59, 27))));
    return m;
}

} // namespace

class MetafileTest : public QObject {
    Q_OBJECT

    TempFiles files_;

private slots:
    void initTestCase() { QVERIFY(files_.valid()); }

    // The fixture at several sizes: what lies inside the shapes takes their colours, what the
    // metafile leaves unpainted is the background, and the raster has the metafile's own size.
    void rendersShapesWhereTheyLie_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const Metafile fixture = wmffixture::rectangleAndEllipse();
        QTest::newRow("placeable, 96 units per inch")
            << fixture.placeable(QRect(0, 0, 64, 32), 96) << QSize(64, 32);
        QTest::newRow("placeable, 48 units per inch doubles")
            << fixture.placeable(QRect(0, 0, 64, 32), 48) << QSize(128, 64);
        QTest::newRow("placeable in twips, window stretched over the box")
            << fixture.placeable(QRect(0, 0, 1440, 720), 1440) << QSize(96, 48);
        QTest::newRow("placeable away from the origin")
            << scaledShapes(1, {300, -200}).placeable(QRect(300, -200, 64, 32), 96)
            << QSize(64, 32);
        QTest::newRow("without placeable header: the window extent")
            << fixture.standard() << QSize(64, 32);
        QTest::newRow("without placeable header, large extent scaled down")
            << scaledShapes(100).standard() << QSize(1024, 512);
    }
    void rendersShapesWhereTheyLie() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const auto result = renderMetafile(bytes, transparentKey);
        if (const AppError* error = std::get_if<AppError>(&result))
            QFAIL(qPrintable(error->message()));
        const QImage& image = std::get<QImage>(result);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // Points in the fixture's 64 x 32 units, taken at the middle of the unit.
        const struct {
            QPoint at;
            Colour colour;
        } expected[] = {
            {{15, 11}, wmffixture::red},  {{4, 4}, wmffixture::red},    {{27, 19}, wmffixture::red},
            {{47, 15}, wmffixture::blue}, {{38, 15}, wmffixture::blue}, {{2, 2}, transparentKey},
            {{28, 11}, transparentKey},   {{15, 21}, transparentKey},   {{37, 5}, transparentKey},
            {{58, 26}, transparentKey},   {{63, 31}, transparentKey},   {{47, 29}, transparentKey},
        };
        for (const auto& [at, colour] : expected) {
            const int x = int((at.x() + 0.5) * size.width() / 64);
            const int y = int((at.y() + 0.5) * size.height() / 32);
            QVERIFY2(raster::at(image, x, y) == colour,
                     qPrintable(QStringLiteral("pixel (%1, %2) of unit (%3, %4) is %5")
                                    .arg(x)
                                    .arg(y)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(raster::at(image, x, y).value(), 6, 16)));
        }
    }

    // The other kinds of record at the places where a logo puts them. Text needs the GUI
    // application this test runs in.
    void rendersALogo() {
        const auto result = renderMetafile(
            wmffixture::logo().placeable(QRect(0, 0, 2000, 1500), 1000), transparentKey);
        QVERIFY(std::holds_alternative<QImage>(result));
        const QImage& image = std::get<QImage>(result);
        QCOMPARE(image.size(), QSize(192, 144));
        // Logical units to pixels: 96 dots per 1000 units.
        const auto at = [&](int x, int y) {
            return raster::at(image, x * 96 / 1000, y * 96 / 1000);
        };
        const Colour yellow = Colour::fromRgb(250, 220, 0);
        QCOMPARE(at(60, 60), transparentKey);  // outside the rounded corner
        QCOMPARE(at(50, 750), colours::black); // the frame's pen
        QCOMPARE(at(400, 400), yellow);        // beside the pie, in the frame
        QCOMPARE(at(800, 400), wmffixture::red);
        QCOMPARE(at(400, 700), yellow);                      // below the pie: a quarter only
        QCOMPARE(at(250, 1175), Colour::fromRgb(0, 0, 255)); // the bitmap's top-left tile
        QCOMPARE(at(450, 1325), Colour::fromRgb(0, 255, 0)); // its bottom-right tile
        const auto count = [&](QRect logical, Colour colour) {
            int n = 0;
            for (int y = logical.top() * 96 / 1000; y <= logical.bottom() * 96 / 1000; ++y)
                for (int x = logical.left() * 96 / 1000; x <= logical.right() * 96 / 1000; ++x)
                    n += raster::at(image, x, y) == colour;
            return n;
        };
        QVERIFY(count(QRect(1450, 350, 200, 150), wmffixture::blue) > 5);  // hatch lines
        QVERIFY(count(QRect(700, 1150, 500, 200), wmffixture::blue) > 30); // "Logo"
        QCOMPARE(count(QRect(0, 0, 2000, 1500), Colour::fromRgb(20, 160, 40)) >= 150, true);
    }

    void sizesFollowTheHeaders_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size"); // empty: refused with error 481
        Metafile plain;
        plain.windowExt(-300, 150);
        Metafile silent;
        QTest::newRow("negative extent") << plain.standard() << QSize(300, 150);
        QTest::newRow("three inches at 96 dots")
            << plain.placeable(QRect(0, 0, 3 * 576, 576), 576) << QSize(288, 96);
        QTest::newRow("tiny box is still one pixel")
            << plain.placeable(QRect(0, 0, 1, 1), 1440) << QSize(1, 1);
        QTest::newRow("no units per inch") << plain.placeable(QRect(0, 0, 64, 32), 0) << QSize();
        QTest::newRow("empty box") << plain.placeable(QRect(10, 10, 0, 32), 96) << QSize();
        QTest::newRow("nothing drawn, no extent") << silent.standard() << QSize();
    }
    void sizesFollowTheHeaders() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const auto result = renderMetafile(bytes, transparentKey);
        if (size.isEmpty()) {
            QVERIFY(std::holds_alternative<AppError>(result));
            QCOMPARE(std::get<AppError>(result).number, errors::invalidPicture);
        } else {
            QVERIFY(std::holds_alternative<QImage>(result));
            QCOMPARE(std::get<QImage>(result).size(), size);
        }
    }

    // A hostile header cannot ask for gigabytes: the size is refused before anything is drawn,
    // with a message that says why.
    void refusesHugeBoundingBoxes() {
        const QByteArray bytes =
            wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 32000, 30000), 1);
        const auto result = loadPicture(files_.write(bytes, QStringLiteral("wmf")), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(result));
        const AppError& error = std::get<AppError>(result);
        QCOMPARE(error.number, errors::invalidPicture);
        QCOMPARE(error.message(), QStringLiteral("Error # 481 - Invalid picture: the metafile "
                                                 "asks for 3072000 x 2880000 pixels, more than "
                                                 "4096 x 4096"));
    }

    void refusesDamagedMetafiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray sound =
            wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 96);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("placeable header only") << sound.left(wmf::placeableHeaderBytes);
        QTest::newRow("cut inside the standard header") << sound.left(30);
        QTest::newRow("cut inside a record") << sound.left(sound.size() - 20);
        QByteArray version = sound;
        version[wmf::placeableHeaderBytes + 4] = 7;
        QTest::newRow("unknown version") << version;
        QTest::newRow("text") << QByteArray("this is not a metafile, but it is long enough");
    }
    void refusesDamagedMetafiles() {
        QFETCH(QByteArray, bytes);
        const auto result = loadPicture(files_.write(bytes, QStringLiteral("wmf")), transparentKey);
        QVERIFY(std::holds_alternative<AppError>(result));
        QCOMPARE(std::get<AppError>(result).number, errors::invalidPicture);
    }

    // Damaged bitmap records made the player's decoder loop for minutes over rows that are not
    // there; only bitmaps that hold what their header promises reach it.
    void checksBitmapsBeforeTheyAreDecoded_data() {
        QTest::addColumn<QByteArray>("bitmap");
        QTest::addColumn<bool>("plausible");
        const auto dib = [](qint32 width, qint32 height, int bits, quint32 compression,
                            qsizetype pixelBytes) {
            QByteArray bytes(40, '\0');
            qToLittleEndian<quint32>(40, bytes.data());
            qToLittleEndian<qint32>(width, bytes.data() + 4);
            qToLittleEndian<qint32>(height, bytes.data() + 8);
            qToLittleEndian<quint16>(1, bytes.data() + 12);
            qToLittleEndian<quint16>(quint16(bits), bytes.data() + 14);
            qToLittleEndian<quint32>(compression, bytes.data() + 16);
            return bytes + QByteArray(pixelBytes, '\x7f');
        };
        QTest::newRow("2 x 2 at 24 bits") << dib(2, 2, 24, 0, 16) << true;
        QTest::newRow("top-down") << dib(2, -2, 24, 0, 16) << true;
        QTest::newRow("8 bits with its palette") << dib(3, 1, 8, 0, 1024 + 4) << true;
        QTest::newRow("a row missing") << dib(2, 2, 24, 0, 8) << false;
        QTest::newRow("palette missing") << dib(3, 1, 8, 0, 4) << false;
        QTest::newRow("60000 x 60000 in 16 bytes") << dib(60000, 60000, 24, 0, 16) << false;
        QTest::newRow("no rows") << dib(2, 0, 24, 0, 16) << false;
        QTest::newRow("3 bits") << dib(2, 2, 3, 0, 16) << false;
        QTest::newRow("unknown compression") << dib(2, 2, 24, 9, 16) << false;
        QTest::newRow("header cut") << dib(2, 2, 24, 0, 0).left(20) << false;
    }
    void checksBitmapsBeforeTheyAreDecoded() {
        QFETCH(QByteArray, bitmap);
        QTEST(wmf::plausibleBitmap(reinterpret_cast<const unsigned char*>(bitmap.constData()),
                                   bitmap.size()),
              "plausible");
    }

    // The player points at its objects by slot: once an object is deleted and its slot holds
    // another, a record drawing with the old one would read the new one as if it were the old.
    // Such records are left out; the rest of the picture is drawn.
    void leavesOutRecordsThatUseDeletedObjects() {
        Metafile m;
        m.windowOrg(0, 0);
        m.windowExt(64, 32);
        m.select(m.pen(5, 0, colours::black));
        const int red = m.brush(wmffixture::red);
        m.select(red);
        m.rectangle(QRect(0, 0, 16, 16));
        m.deleteObject(red);
        QCOMPARE(m.pen(5, 0, colours::black), red); // the deleted brush's slot, now a pen
        m.rectangle(QRect(16, 0, 16, 16));
        // A font deleted while current, its slot reused, then text: the file that crashed.
        m.text("Arial", 12, wmffixture::blue, QPoint(0, 30), "Hi");
        m.deleteObject(2);
        m.select(m.pen(0, 1, wmffixture::red));
        m.textOut(QPoint(0, 30), "crash");
        m.select(m.brush(wmffixture::blue));
        m.rectangle(QRect(32, 0, 16, 16));
        const auto result = renderMetafile(m.standard(), transparentKey);
        QVERIFY(std::holds_alternative<QImage>(result));
        const QImage& image = std::get<QImage>(result);
        QCOMPARE(raster::at(image, 8, 8), wmffixture::red);
        QCOMPARE(raster::at(image, 24, 8), transparentKey);
        QCOMPARE(raster::at(image, 40, 8), wmffixture::blue);

        const QByteArray reported = QByteArray::fromBase64(
            "AQAJAAAD9hUAABAAFgAAAAAADwAAAPsC/3//f4QDAAC8AgEBWFhYWFhYWFhYWFhYBAAAAPABAAAPAAAA+gL/"
            "f/9/hAMAALwCAQEAAAAAQXJpYWwAAAALAAAAIQUKAEhFWFhYWAQAAADwAQAAAwAAAAAA");
        QVERIFY(std::holds_alternative<AppError>(renderMetafile(reported, transparentKey)));
    }

    // What the records may draw is counted, not timed: a few records over the largest picture
    // render, thousands of them are refused at the one that goes past the budget.
    void boundsTheWorkOfItsRecords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // empty: the picture renders
        constexpr int side = 4096;
        const QRect all(0, 0, side, side);
        const auto picture = [&](const std::function<void(Metafile&)>& records) {
            Metafile m;
            m.windowOrg(0, 0);
            m.windowExt(side, side);
            m.select(m.pen(5, 0, colours::black));
            records(m);
            return m.placeable(all, 96);
        };
        const QString tooMuch = QStringLiteral("draws too much");
        const QString tooDeep = QStringLiteral("nests more than 256 saved states");
        const auto floods = [&](int count) {
            return picture([count](Metafile& m) {
                const int brushes[] = {m.brush(wmffixture::red), m.brush(wmffixture::blue)};
                for (int i = 0; i < count; ++i) {
                    m.select(brushes[i % 2]);
                    m.floodFill({100, 100}, colours::black);
                }
            });
        };
        QTest::newRow("one flood fill") << floods(1) << QString();
        QTest::newRow("40 flood fills") << floods(40) << tooMuch;
        const auto blits = [&](int count) {
            return picture([&](Metafile& m) {
                m.select(m.brush(wmffixture::red));
                for (int i = 0; i < count; ++i)
                    m.patternInvert(all);
            });
        };
        QTest::newRow("12 PatBlt") << blits(12) << QString();
        QTest::newRow("2000 PatBlt") << blits(2000) << tooMuch;
        const auto patterned = [&](int count) {
            return picture([&](Metafile& m) {
                m.select(m.patternBrush(1024));
                for (int i = 0; i < count; ++i)
                    m.rectangle(all.adjusted(i, i, -i, -i));
            });
        };
        QTest::newRow("8 patterned shapes") << patterned(8) << QString();
        QTest::newRow("40 patterned shapes") << patterned(40) << tooMuch;
        const auto saved = [&](int count) {
            return picture([count](Metafile& m) {
                for (int i = 0; i < count; ++i)
                    m.saveState();
            });
        };
        QTest::newRow("256 nested SaveDC") << saved(256) << QString();
        QTest::newRow("100000 nested SaveDC") << saved(100000) << tooDeep;
        const auto bitmaps = [&](int count) {
            return picture([&](Metafile& m) {
                for (int i = 0; i < count; ++i)
                    m.emptyRunLengthBitmap(side, all);
            });
        };
        QTest::newRow("one RLE StretchDIB") << bitmaps(1) << QString();
        QTest::newRow("50 RLE StretchDIB") << bitmaps(50) << tooMuch;
    }
    void boundsTheWorkOfItsRecords() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        const auto result = renderMetafile(bytes, transparentKey);
        if (refusal.isEmpty()) {
            QVERIFY(std::holds_alternative<QImage>(result));
        } else {
            QVERIFY(std::holds_alternative<AppError>(result));
            QCOMPARE(std::get<AppError>(result).number, errors::invalidPicture);
            QVERIFY2(std::get<AppError>(result).description.contains(refusal),
                     qPrintable(std::get<AppError>(result).description));
        }
    }

    // The loader takes a metafile by its name and, under another name, by its header.
    void loaderFindsMetafiles_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("named .wmf") << "wmf";
        QTest::newRow("named .WMF") << "WMF";
        QTest::newRow("named .bin") << "bin";
    }
    void loaderFindsMetafiles() {
        QFETCH(QString, suffix);
        const QByteArray bytes =
            wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 96);
        const auto result = loadPicture(files_.write(bytes, suffix), transparentKey);
        QVERIFY(std::holds_alternative<QImage>(result));
        const QImage& image = std::get<QImage>(result);
        QCOMPARE(image.size(), QSize(64, 32));
        QCOMPARE(raster::at(image, 15, 11), wmffixture::red);
        QCOMPARE(raster::at(image, 0, 0), transparentKey);
    }
};

QTEST_MAIN(MetafileTest)
#include "tst_metafile.moc"
