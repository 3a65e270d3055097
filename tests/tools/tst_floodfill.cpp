/*
 * Checks the flood fill by drawing each case as text, turning it into an image through the legend,
 * filling from a seed with red, and comparing the resulting text and the returned rectangle of
 * changed pixels. The cases cover connectivity, a seed on a non-white colour, and the two no-op
 * cases, where an empty rectangle is expected. Separate tests pin how alpha affects which pixels
 * count as alike, and fill a comb that splits one region into many thin runs.
 */
#include "AsciiPicture.h"
#include "model/Raster.h"
#include "tools/FloodFill.h"

#include <QTest>

namespace {
// Pictures as text: each character is one pixel.
const Colour white = colours::white;
const Colour black = colours::black;
const Colour red = Colour::fromRgb(255, 0, 0);

// '#' black, 'r' red, '.' white; any other colour reads as '.'.
const ascii::Legend legend = {{{'#', black}, {'r', red}, {'.', white}}, white, '.'};
} // namespace

class FloodFillTest : public QObject {
    Q_OBJECT
private slots:
    void fillsTheSeedsRegion_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QRect>("changed");

        QTest::newRow("inside a ring")
            << QStringList{".....", ".###.", ".#.#.", ".###.", "....."} << QPoint(2, 2)
            << QStringList{".....", ".###.", ".#r#.", ".###.", "....."} << QRect(2, 2, 1, 1);
        QTest::newRow("around a ring")
            << QStringList{".....", ".###.", ".#.#.", ".###.", "....."} << QPoint(0, 0)
            << QStringList{"rrrrr", "r###r", "r#.#r", "r###r", "rrrrr"} << QRect(0, 0, 5, 5);
        // The two black strokes meet only corner to corner, at (2, 1) and (1, 2), so the fill must
        // not leak diagonally into (2, 2): only the 2 x 2 corner changes.
        QTest::newRow("diagonal gap does not join")
            << QStringList{"..#..", "..#..", "##...", "....."} << QPoint(0, 0)
            << QStringList{"rr#..", "rr#..", "##...", "....."} << QRect(0, 0, 2, 2);
        // The white region winds through three columns, so the fill has to turn back upwards and
        // then downwards again to reach every white pixel.
        QTest::newRow("serpentine down, up and down again")
            << QStringList{"......", ".#.##.", ".#.#..", ".#.#.#", "...#.."} << QPoint(2, 0)
            << QStringList{"rrrrrr", "r#r##r", "r#r#rr", "r#r#r#", "rrr#rr"} << QRect(0, 0, 6, 5);
        QTest::newRow("fills a region of black")
            << QStringList{"##.", "#..", "..#"} << QPoint(0, 0) << QStringList{"rr.", "r..", "..#"}
            << QRect(0, 0, 2, 2);
        QTest::newRow("seed already has the fill colour")
            << QStringList{"rr.", "..."} << QPoint(0, 0) << QStringList{"rr.", "..."} << QRect();
        QTest::newRow("seed off the image")
            << QStringList{"...", "..."} << QPoint(3, 0) << QStringList{"...", "..."} << QRect();
    }
    void fillsTheSeedsRegion() {
        QFETCH(QStringList, before);
        QFETCH(QPoint, seed);
        QImage image = ascii::picture(before, legend);
        // floodFill recolours the image in place and returns the bounding rectangle of the pixels
        // it changed.
        const QRect changed = floodFill(image, seed, red.toQRgb());
        QTEST(ascii::text(image, legend), "after");
        QTEST(changed, "changed");
    }

    // Every transparent pixel is alike, whatever its colour bytes; a partly transparent one is
    // not like the same colour opaque.
    void comparesAlpha() {
        QImage image(4, 1, QImage::Format_ARGB32);
        // Format_ARGB32 stores each pixel as one 32-bit QRgb, so the scanline can be addressed as
        // an array of them.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(0));
        line[0] = qRgba(255, 255, 255, 0);
        line[1] = qRgba(0, 0, 0, 0);
        line[2] = qRgba(255, 0, 0, 128);
        line[3] = qRgba(255, 0, 0, 255);
        // Pixels 0 and 1 differ in RGB but are both fully transparent, so a fill from pixel 1 also
        // takes pixel 0.
        QCOMPARE(floodFill(image, {1, 0}, black.toQRgb()), QRect(0, 0, 2, 1));
        QCOMPARE(floodFill(image, {2, 0}, black.toQRgb()), QRect(2, 0, 1, 1));
        QCOMPARE(line[3], qRgba(255, 0, 0, 255));
        // After the two fills above, pixels 0 to 2 are all opaque black, so a transparent fill
        // from 0 covers 0 to 2 and stops at the opaque red pixel 3.
        QCOMPARE(floodFill(image, {0, 0}, 0u), QRect(0, 0, 3, 1)); // the eraser's fill
    }

    void fillsTheLargestImageWithoutRecursion() {
        // A comb of one-pixel teeth: thousands of runs, all joined through the top row.
        QImage image = raster::filled({230, 230}, white);
        // Black columns at every odd x from row 1 down leave 115 white teeth at the even columns,
        // joined only through row 0.
        for (int x = 1; x < 230; x += 2)
            raster::fill(image, QRect(x, 1, 1, 229), black);
        // The seed is the bottom of the last white tooth, so every other tooth is reached only by
        // climbing to row 0 and back down.
        const QRect changed = floodFill(image, {228, 229}, red.toQRgb());
        QCOMPARE(changed, QRect(0, 0, 230, 230));
        QCOMPARE(raster::at(image, 0, 229), red);
        QCOMPARE(raster::at(image, 1, 229), black);
        QCOMPARE(raster::at(image, 1, 0), red);
    }
};

QTEST_GUILESS_MAIN(FloodFillTest)
#include "tst_floodfill.moc"
