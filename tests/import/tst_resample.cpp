/*
 * Tests from32to16 and from16to32, which fill one slot of an IconDocument from the other, together
 * with resample::boxRescaled, using exact pixel checks. A uniform colour must come back unchanged,
 * and transparent pixels must give none of their colour. The whole target must be written, and a
 * failure must return an AppError and leave the target slot as it was.
 */
#include "TestPictures.h"
#include "import/Resample.h"

#include <QTest>

using namespace testpictures;

namespace {

using Build = std::optional<AppError> (*)(IconDocument&);

// Both slots start opaque white at their own sizes before `kind` gets `image`, so a target the
// build leaves unwritten still shows white.
IconDocument documentWith(SlotKind kind, const QImage& image) {
    IconDocument doc;
    for (SlotKind each : {SlotKind::Small, SlotKind::Large})
        doc.slot(each).image = raster::filled(doc.slotSize(each), colours::white);
    doc.slot(kind).image = image;
    return doc;
}

} // namespace

class ResampleTest : public QObject {
    Q_OBJECT
private slots:
    void uniformSlotBuildsExactlyThatColour_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<SlotKind>("source");
        QTest::addColumn<SlotKind>("target");
        QTest::addColumn<Colour>("colour");
        // Function pointers let one data table drive either direction.
        const Build down = &from32to16;
        const Build up = &from16to32;
        // The near-black and near-white values catch any rounding that drifts a channel by one.
        for (const Colour colour : {background, red, Colour::fromRgb(1, 2, 3),
                                    Colour::fromRgb(255, 255, 254), colours::black}) {
            QTest::addRow("32 to 16, %06x", colour.value())
                << down << SlotKind::Large << SlotKind::Small << colour;
            QTest::addRow("16 to 32, %06x", colour.value())
                << up << SlotKind::Small << SlotKind::Large << colour;
        }
    }
    void uniformSlotBuildsExactlyThatColour() {
        QFETCH(Build, build);
        QFETCH(SlotKind, source);
        QFETCH(SlotKind, target);
        QFETCH(Colour, colour);
        // Only the source slot holds the colour; the white target must be replaced by it
        // throughout.
        IconDocument doc =
            documentWith(source, raster::filled(IconDocument().slotSize(source), colour));
        const QImage before = doc.slot(source).image;

        QVERIFY(!build(doc).has_value());
        const QImage& built = doc.slot(target).image;
        QCOMPARE(built.size(), doc.slotSize(target));
        QCOMPARE(built.format(), QImage::Format_ARGB32);
        QCOMPARE(built, raster::filled(doc.slotSize(target), colour));
        // The build only reads its source slot and leaves it as it was.
        QCOMPARE(doc.slot(source).image, before);
    }

    // The builds scale premultiplied pixels: a transparent pixel gives nothing of its colour
    // bytes (white here) to its neighbours, a target pixel made only of transparent pixels stays
    // transparent, and one partly made of them keeps its neighbours' colour with less alpha.
    void transparentBorderStaysTransparent_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<SlotKind>("source");
        QTest::addColumn<SlotKind>("target");
        QTest::newRow("32 to 16") << Build(&from32to16) << SlotKind::Large << SlotKind::Small;
        QTest::newRow("16 to 32") << Build(&from16to32) << SlotKind::Small << SlotKind::Large;
    }
    void transparentBorderStaysTransparent() {
        QFETCH(Build, build);
        QFETCH(SlotKind, source);
        QFETCH(SlotKind, target);
        const QSize size = IconDocument().slotSize(source);
        const int border = size.width() / 16; // one pixel of the 16 x 16 image
        QImage image = raster::filled(size, red);
        // The colour bytes are white but alpha is 0, so a scaler that mixed unpremultiplied
        // colours would tint the red pixels next to the border.
        const QRgb clearWhite = qRgba(255, 255, 255, 0);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (x < border || y < border || x >= size.width() - border ||
                    y >= size.height() - border)
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = clearWhite;
        IconDocument doc = documentWith(source, image);

        QVERIFY(!build(doc).has_value());
        const QImage& built = doc.slot(target).image;
        QCOMPARE(built.format(), QImage::Format_ARGB32);
        // builtBorder is 1 for a 16-wide target and 2 for a 32-wide one, the source border at the
        // new scale.
        const int builtBorder = built.width() / 16;
        for (int y = 0; y < built.height(); ++y) {
            for (int x = 0; x < built.width(); ++x) {
                const QRgb pixel = raster::pixelAt(built, x, y);
                const bool edge = x < builtBorder || y < builtBorder ||
                                  x >= built.width() - builtBorder ||
                                  y >= built.height() - builtBorder;
                if (edge)
                    QCOMPARE(qAlpha(pixel), 0);
                else
                    QCOMPARE(pixel, red.toQRgb());
            }
        }
    }

    void partlyTransparentTargetKeepsTheColour() {
        QImage large = raster::filled({32, 32}, red);
        // Small pixel (2, 1) covers large pixels 4-5 by 2-3. One of those four is clear, so alpha
        // is 3/4 of 255 = 191.25, and the colour, once unpremultiplied, is still red.
        reinterpret_cast<QRgb*>(large.scanLine(2))[4] = qRgba(255, 255, 255, 0);
        IconDocument doc = documentWith(SlotKind::Large, large);
        QVERIFY(!from32to16(doc).has_value());
        const QRgb pixel = raster::pixelAt(doc.slot(SlotKind::Small).image, 2, 1);
        QCOMPARE(Colour::fromQRgb(pixel), red);
        QVERIFY2(qAbs(qAlpha(pixel) - 191) <= 1, qPrintable(QString::number(qAlpha(pixel))));
    }

    // Doubling the size puts each source pixel into a 2 x 2 block: the target is written whole,
    // transparent pixels included.
    void upscaleCoversTheWholeTarget() {
        const QImage small = picture({
                                         "RRRRGGGG........",
                                         "RRRRGGGG........",
                                         "BBBBYYYY........",
                                         "BBBBYYYYKKKKWWWW",
                                     })
                                 .scaled(16, 16); // 4 rows made 16: every source row repeated
        IconDocument doc = documentWith(SlotKind::Small, small);
        // Black, so any pixel the build left alone would differ from the expected picture; the '.'
        // pixels must overwrite it with transparency.
        doc.slot(SlotKind::Large).image = raster::filled({32, 32}, colours::black);

        QVERIFY(!from16to32(doc).has_value());
        // QImage::scaled's default nearest-pixel doubling gives the expected 2 x 2 block per
        // pixel.
        QCOMPARE(doc.slot(SlotKind::Large).image, small.scaled(32, 32));
    }

    void failureIsReportedAndLeavesTheTarget() {
        // A null source image fails as out of memory, and the small slot keeps its white image.
        IconDocument doc = documentWith(SlotKind::Large, QImage());
        const QImage target = doc.slot(SlotKind::Small).image;
        const std::optional<AppError> error = from32to16(doc);
        QVERIFY(error.has_value());
        QCOMPARE(error->number, errors::outOfMemory);
        QCOMPARE(doc.slot(SlotKind::Small).image, target);

        // A failure after FreeImage made the first two bitmaps: they are released as well (a
        // leak checker run over this test shows it).
        const auto rescaled = resample::boxRescaled(raster::filled({32, 32}, red), QSize(0, 16));
        QVERIFY(std::holds_alternative<AppError>(rescaled));
    }

    // A 2x2 checker of opaque red and clear pixels: doubled, each pixel becomes a 2x2 block;
    // shrunk to one pixel, it is red at half alpha, no colour taken from the clear pixels.
    void checkerKeepsItsAlpha_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("4x4") << QSize(4, 4);
        QTest::newRow("1x1") << QSize(1, 1);
    }
    void checkerKeepsItsAlpha() {
        QFETCH(QSize, size);
        // The clear pixels carry green colour bytes, so any green in the results would have come
        // from them.
        QImage checker(2, 2, QImage::Format_ARGB32);
        checker.setPixel(0, 0, qRgba(255, 0, 0, 255));
        checker.setPixel(1, 0, qRgba(0, 255, 0, 0));
        checker.setPixel(0, 1, qRgba(0, 255, 0, 0));
        checker.setPixel(1, 1, qRgba(255, 0, 0, 255));
        auto result = resample::boxRescaled(checker, size);
        QVERIFY(std::holds_alternative<QImage>(result));
        const QImage scaled = std::get<QImage>(result);
        QCOMPARE(scaled.size(), size);
        QCOMPARE(scaled.format(), QImage::Format_ARGB32);
        if (size == QSize(1, 1)) {
            const QRgb p = scaled.pixel(0, 0);
            // Four pixels averaged premultiplied give alpha (255 + 0 + 0 + 255) / 4 = 127.5, so
            // 128 give or take one, and only red survives unpremultiplying.
            QVERIFY2(qAbs(qAlpha(p) - 128) <= 1, qPrintable(QString::number(qAlpha(p))));
            QCOMPARE(qRed(p), 255);
            QCOMPARE(qGreen(p), 0);
            return;
        }
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(qAlpha(scaled.pixel(x, y)), (x / 2 == y / 2) ? 255 : 0);
        // Inside an opaque block, colour and alpha come through exactly.
        QCOMPARE(scaled.pixel(1, 1), qRgba(255, 0, 0, 255));
    }
};

QTEST_GUILESS_MAIN(ResampleTest)
#include "tst_resample.moc"
