/*
 * Checks the layout arithmetic of the import viewer and the nearest-pixel stretch copy, each as a
 * Qt data table of inputs with hand-worked expected values. The geometry cases compare numbers
 * only. The stretch cases build images from letter rows through the grey legend and compare whole
 * images, so a pixel in the wrong place shows up as a wrong letter.
 */
#include "AsciiPicture.h"
#include "import/ImportGeometry.h"
#include "model/Raster.h"

#include <QTest>

using namespace importgeometry;

namespace {
// Thickness of both scroll bars; layoutViewer takes it twice, once per bar.
constexpr int barExtent = 16;
// The expected values below show the border taken once per axis, so a 400 x 300 viewer has 398 x
// 298 inside.
constexpr int border = 2;

// One letter per pixel: a few distinct colours are enough to see where each pixel went. Each
// letter the cases use is the grey of its own code.
ascii::Legend greyLetters() {
    // No transparent letter is set, so '.' is an ordinary opaque grey like the others, and a
    // target filled with it keeps '.' wherever the draw writes nothing.
    ascii::Legend greys;
    for (const QChar letter : QStringLiteral(".abcdefgh"))
        greys.pairs.append({letter, Colour(0x010101u * std::uint32_t(letter.unicode()))});
    return greys;
}
const ascii::Legend legend = greyLetters();
} // namespace

class ImportGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void placesPicture_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<QPoint>("expected");
        // Centred: ((400 - 100) / 2, (300 - 50) / 2) = (150, 125).
        QTest::newRow("smaller both ways: centred")
            << QSize(100, 50) << QSize(400, 300) << QPoint(150, 125);
        QTest::newRow("centring truncates")
            << QSize(101, 50) << QSize(400, 301) << QPoint(149, 125);
        QTest::newRow("wide but low: top left")
            << QSize(500, 50) << QSize(400, 300) << QPoint(0, 0);
        QTest::newRow("narrow but tall: top left")
            << QSize(50, 500) << QSize(400, 300) << QPoint(0, 0);
        // Centring needs the picture smaller on both axes; an equal width already sends it to the
        // top left, even though it is lower than the viewport.
        QTest::newRow("as wide as the viewport: top left")
            << QSize(400, 50) << QSize(400, 300) << QPoint(0, 0);
    }
    void placesPicture() {
        QFETCH(QSize, picture);
        QFETCH(QSize, viewport);
        QTEST(placePicture(picture, viewport), "expected");
    }

    // The viewer is 400 x 300 with a 2-pixel viewport border and 16-pixel bars throughout.
    void laysOutScrollBars_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<int>("horizontalMax");
        QTest::addColumn<int>("verticalMax");
        // The scroll maximum is the inner extent minus the picture: 398 - 200 = 198 and 298 - 100
        // = 198. With no bar, the viewport is the whole viewer.
        QTest::newRow("fits") << QSize(200, 100) << false << false << QSize(400, 300) << 198 << 198;
        QTest::newRow("fits exactly with the border")
            << QSize(398, 298) << false << false << QSize(400, 300) << 0 << 0;
        // The horizontal bar takes 16 rows, leaving a 400 x 284 viewport, so 398 - 500 = -102 and
        // 282 - 100 = 182; a negative maximum means the picture overflows that axis.
        QTest::newRow("too wide") << QSize(500, 100) << true << false << QSize(400, 284) << -102
                                  << 182;
        QTest::newRow("too tall") << QSize(100, 500) << false << true << QSize(384, 300) << 282
                                  << -202;
        // Height 290 fits in the 298 inner rows, but after the horizontal bar only 282 remain, so
        // the vertical bar follows: 382 - 500 = -118 and 282 - 290 = -8.
        QTest::newRow("the horizontal bar makes the vertical one necessary")
            << QSize(500, 290) << true << true << QSize(384, 284) << -118 << -8;
        QTest::newRow("the vertical bar makes the horizontal one necessary")
            << QSize(390, 500) << true << true << QSize(384, 284) << -8 << -218;
    }
    void laysOutScrollBars() {
        QFETCH(QSize, picture);
        QFETCH(QSize, viewport);
        const ViewerLayout layout = layoutViewer({400, 300}, picture, border, barExtent, barExtent);
        QTEST(layout.horizontalBar, "horizontal");
        QTEST(layout.verticalBar, "vertical");
        // The viewport keeps the top left corner. The horizontal bar lies under it across its
        // width and the vertical bar to its right down its height, so with both bars the 16 x 16
        // corner belongs to neither.
        QCOMPARE(layout.viewport, QRect(QPoint(0, 0), viewport));
        QCOMPARE(layout.horizontalBarRect,
                 QRect(0, viewport.height(), viewport.width(), barExtent));
        QCOMPARE(layout.verticalBarRect, QRect(viewport.width(), 0, barExtent, viewport.height()));
        QCOMPARE(layout.horizontal.min, 0);
        QCOMPARE(layout.vertical.min, 0);
        QTEST(layout.horizontal.max, "horizontalMax");
        QTEST(layout.vertical.max, "verticalMax");
    }

    void stepsByTheViewport() {
        // Inner viewport 382 x 282: a page is the viewport, a step a fifth of it, rounded.
        const ViewerLayout layout =
            layoutViewer({400, 300}, {500, 500}, border, barExtent, barExtent);
        QCOMPARE(layout.horizontal.largeChange, 382);
        QCOMPARE(layout.horizontal.smallChange, 76);
        QCOMPARE(layout.vertical.largeChange, 282);
        QCOMPARE(layout.vertical.smallChange, 56);
    }

    // 10 - 16 is clamped to 0, and the inner extent floors at 0 too, so the page is 0 and the
    // maximum is 0 - 500 = -500.
    void tinyViewerHasNoNegativeSizes() {
        const ViewerLayout layout =
            layoutViewer({10, 10}, {500, 500}, border, barExtent, barExtent);
        QCOMPARE(layout.viewport, QRect(0, 0, 0, 0));
        QCOMPARE(layout.horizontal.largeChange, 0);
        QCOMPARE(layout.vertical.max, -500);
    }

    void clampsPointerToPicture_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QPoint(12, 7) << QPoint(12, 7);
        QTest::newRow("left and above") << QPoint(-5, -1) << QPoint(0, 0);
        // The size itself is the far limit, so the result can be (40, 30), one past the last
        // pixel.
        QTest::newRow("right and below: the far edges") << QPoint(300, 80) << QPoint(40, 30);
    }
    void clampsPointerToPicture() {
        QFETCH(QPoint, pointer);
        QTEST(clampToPicture(pointer, {40, 30}), "expected");
    }

    void placesResizedArea_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRect>("expected");
        // Width limits here: 100 x 50 scaled by 32 / 100 is 32 x 16, centred at y = (32 - 16) / 2
        // = 8.
        QTest::newRow("100x50 into 32x32")
            << QSize(100, 50) << QSize(32, 32) << QRect(0, 8, 32, 16);
        QTest::newRow("10x40 into 32x32") << QSize(10, 40) << QSize(32, 32) << QRect(12, 0, 8, 32);
        QTest::newRow("same proportions fill it")
            << QSize(64, 64) << QSize(32, 32) << QRect(0, 0, 32, 32);
        // 16 * 3 / 7 = 6.86 truncates to 6, and (16 - 6) / 2 = 5.
        QTest::newRow("width truncated") << QSize(3, 7) << QSize(16, 16) << QRect(5, 0, 6, 16);
        // 100 * 200 / 300 = 66.7 truncates to 66, leaving (100 - 66) / 2 = 17 rows above.
        QTest::newRow("height truncated, odd band")
            << QSize(300, 200) << QSize(100, 100) << QRect(0, 17, 100, 66);
        QTest::newRow("wide slot") << QSize(100, 100) << QSize(48, 16) << QRect(16, 0, 16, 16);
        // 16 * 2 / 200 truncates to 0, giving an empty rectangle that is still centred at x = 8.
        QTest::newRow("too thin to show") << QSize(2, 200) << QSize(16, 16) << QRect(8, 0, 0, 16);
    }
    void placesResizedArea() {
        QFETCH(QSize, area);
        QFETCH(QSize, target);
        QTEST(resizePlacement(area, target), "expected");
    }

    void stretchesWithoutSmoothing_data() {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QRect>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("doubled") << QStringList{"ab", "cd"} << QRect(0, 0, 2, 2)
                                 << QRect(0, 0, 4, 4)
                                 << QStringList{"aabb", "aabb", "ccdd", "ccdd"};
        // Target pixel centres 0.5 and 1.5 map to source x 1 and 3 and y 1, so the result is f and
        // h, not the first pixels.
        QTest::newRow("halved: pixel centres") << QStringList{"abcd", "efgh"} << QRect(0, 0, 4, 2)
                                               << QRect(0, 0, 2, 1) << QStringList{"fh"};
        QTest::newRow("part of the source") << QStringList{"abcd", "efgh"} << QRect(1, 1, 2, 1)
                                            << QRect(1, 0, 2, 2) << QStringList{".fg.", ".fg."};
        // The mapping keeps the scale of the 4 x 4 rectangle, with each source pixel two pixels
        // wide. Only columns 2-3 of row 1 fall inside the 4 x 2 target, and both take source pixel
        // a.
        QTest::newRow("target rect beyond the edge")
            << QStringList{"ab", "cd"} << QRect(0, 0, 2, 2) << QRect(2, 1, 4, 4)
            << QStringList{"....", "..aa"};
    }
    void stretchesWithoutSmoothing() {
        QFETCH(QStringList, source);
        QFETCH(QRect, from);
        QFETCH(QRect, to);
        QFETCH(QStringList, expected);
        QImage target = ascii::picture(
            QStringList(expected.size(), QString(expected.first().size(), '.')), legend);
        raster::stretchDraw(target, to, ascii::picture(source, legend), from);
        QCOMPARE(target, ascii::picture(expected, legend));
    }
};

QTEST_GUILESS_MAIN(ImportGeometryTest)
#include "tst_importgeometry.moc"
