/*
 * Tests the block tool's pure functions: the rubber band that turns view positions into a
 * rectangle of image cells, capturing, stamping and clearing pixels with their alpha, dragging a
 * block in whole cells, repainting the view during a drag, and converting to and from the
 * clipboard. Pictures are written as rows of legend characters with ascii::picture and read back
 * with ascii::text, so an expected image is compared as text. dragBand replays a press and its
 * moves, recomputing the outline from the previous one after each step. ViewMapping, built from a
 * cell size and an image size, converts between view positions and cells for both the band and the
 * drag.
 */
#include "AsciiPicture.h"
#include "model/Raster.h"
#include "tools/Block.h"

#include <QBuffer>
#include <QTest>

namespace {
// Pictures as text: '.' is a transparent pixel, the other characters are opaque colours.
const Colour key = Colour::fromRgb(240, 240, 240); // the transparent colour
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);

// 'k' maps the transparent colour as an opaque pixel, distinct from '.', so a test can tell a
// pixel that is transparent from one that merely has the key colour.
const ascii::Legend legend =
    ascii::Legend(
        {{'#', colours::black}, {'r', red}, {'b', blue}, {'w', colours::white}, {'k', key}})
        .withTransparent('.');

// A rubber band as the handlers drive it: a press, then the moves; the outline after each.
struct Band {
    block::RubberBand band;
    // The outline last drawn; bandOutline is given it back each time, so a move that captures no
    // cells can leave it as it was.
    QRect outline;
};
Band dragBand(QPoint press, const QList<QPoint>& moves, int cellSize, QSize view) {
    // The starting outline is an empty rectangle at the press point, and it is computed once
    // before any move, so a press alone yields QRect(press, 0 x 0).
    Band b{block::beginBand(press, cellSize), QRect(press, QSize(0, 0))};
    b.outline = block::bandOutline(b.band, b.outline);
    for (const QPoint& p : moves) {
        block::updateBand(b.band, p, cellSize, view);
        b.outline = block::bandOutline(b.band, b.outline);
    }
    return b;
}
} // namespace

class BlockTest : public QObject {
    Q_OBJECT
private slots:
    void rubberBandOutlinesTheCellsItCaptures_data() {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QRect>("outline");
        QTest::addColumn<QRect>("cells");

        const QSize large(32, 32);
        // Press (25, 25) lies in cell (2, 2) and (57, 43) in cell (5, 4); the outline runs from 20
        // to 60 across and 20 to 50 down, so 4 x 3 cells from (2, 2).
        QTest::newRow("down and right") << 10 << large << QPoint(25, 25) << QList<QPoint>{{57, 43}}
                                        << QRect(20, 20, 40, 30) << QRect(2, 2, 4, 3);
        // The move is in cell (0, 0), yet the outline still reaches 30, the far edge of anchor
        // cell 2, so the band covers cells 0 to 2.
        QTest::newRow("up and left keeps the anchor cell")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{{3, 3}} << QRect(0, 0, 30, 30)
            << QRect(0, 0, 3, 3);
        QTest::newRow("up and right") << 10 << large << QPoint(25, 25) << QList<QPoint>{{41, 5}}
                                      << QRect(20, 0, 30, 30) << QRect(2, 0, 3, 3);
        QTest::newRow("down and left") << 10 << large << QPoint(25, 25) << QList<QPoint>{{15, 31}}
                                       << QRect(10, 20, 20, 20) << QRect(1, 2, 2, 2);
        // The second move lies exactly on x = 20, the grid line at the anchor's left edge, and the
        // outline from the first move is expected to survive it.
        QTest::newRow("on the anchor's grid column the band stays")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{{57, 43}, {20, 90}}
            << QRect(20, 20, 40, 30) << QRect(2, 2, 4, 3);
        QTest::newRow("on the anchor's grid row the band stays")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{{57, 43}, {90, 20}}
            << QRect(20, 20, 40, 30) << QRect(2, 2, 4, 3);
        // The far corner stops at 320, the end of cell 31 in a 32-cell image, however far past the
        // view the pointer goes.
        QTest::newRow("past the view it reaches the last row and column")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{{400, 500}} << QRect(20, 20, 300, 300)
            << QRect(2, 2, 30, 30);
        QTest::newRow("past the top left it stops at the view's edge")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{{-40, -7}} << QRect(0, 0, 30, 30)
            << QRect(0, 0, 3, 3);
        // A wide view: a corner past 310 view pixels takes no cell the user did not select.
        QTest::newRow("cellSize 3 on 120 x 120")
            << 3 << QSize(120, 120) << QPoint(151, 151) << QList<QPoint>{{310, 313}}
            << QRect(150, 150, 162, 165) << QRect(50, 50, 54, 55);
        // (359, 359) falls in cell 119, the last of 120, so the outline ends at 360 = 120 x 3 and
        // covers 70 cells from 50.
        QTest::newRow("cellSize 3 to the last cell")
            << 3 << QSize(120, 120) << QPoint(151, 151) << QList<QPoint>{{359, 359}}
            << QRect(150, 150, 210, 210) << QRect(50, 50, 70, 70);
        // Without a grid the view shows image pixel v - 1 at view pixel v (pixel 0 twice).
        QTest::newRow("cellSize 1 takes the pixels shown")
            << 1 << QSize(200, 200) << QPoint(11, 11) << QList<QPoint>{{20, 20}}
            << QRect(11, 11, 10, 10) << QRect(10, 10, 10, 10);
        QTest::newRow("a press without a move captures nothing")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{} << QRect(25, 25, 0, 0) << QRect();
        // y = 20 is on the anchor's grid row line, so this move captures no cells and the outline
        // stays empty.
        QTest::newRow("a move along the anchor's row captures nothing")
            << 10 << large << QPoint(25, 25) << QList<QPoint>{{80, 20}} << QRect(25, 25, 0, 0)
            << QRect();
    }
    void rubberBandOutlinesTheCellsItCaptures() {
        QFETCH(int, cellSize);
        QFETCH(QSize, image);
        QFETCH(QPoint, press);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QRect, outline);
        QFETCH(QRect, cells);

        // The view is one pixel wider and taller than the cells, 321 x 321 for 32 cells of 10.
        const QSize view(image.width() * cellSize + 1, image.height() * cellSize + 1);
        const Band b = dragBand(press, moves, cellSize, view);
        QCOMPARE(b.outline, outline);
        const ViewMapping mapping{cellSize, image};
        QCOMPARE(block::cellsInside(b.outline, mapping), cells);
        // When cells were captured, mapping them back to view pixels must give the outline itself,
        // so the band and the mapping agree on the cell edges.
        if (!cells.isEmpty())
            QCOMPARE(mapping.outline(cells), outline);
    }

    // The band's cells are the ones the pencil paints under the same view positions.
    void cellsAgreeWithThePencil_data() {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<int>("length");
        QTest::newRow("no grid") << 1 << 7;
        QTest::newRow("cellSize 3") << 3 << 5;
        QTest::newRow("cellSize 10") << 10 << 4;
    }
    void cellsAgreeWithThePencil() {
        QFETCH(int, cellSize);
        QFETCH(int, length);
        const ViewMapping mapping{cellSize, QSize(length, length)};
        // Positions where cellAt gives no cell are skipped, so only the positions it maps to a
        // cell are compared with cellOf.
        for (int v = 0; v <= length * cellSize; ++v) {
            if (const std::optional<QPoint> cell = mapping.cellAt({v, v}))
                QCOMPARE(mapping.cellOf({v, v}), *cell);
        }
        // Cells up to three outside the image on either side round-trip through cellOrigin and
        // cellOf, so neither clamps to the image.
        for (int c = -3; c <= length + 3; ++c)
            QCOMPARE(mapping.cellOf(mapping.cellOrigin({c, c})), QPoint(c, c));
    }

    void captureKeepsTheAlpha() {
        const QImage work = ascii::picture({"......", ".#r...", ".b.w..", "......"}, legend);
        // Columns 1 to 3 of rows 1 and 2 are "#r." and "b.w", and the transparent pixels must stay
        // transparent in the captured block.
        const block::Block b = block::capture(work, QRect(1, 1, 3, 2));
        QCOMPARE(b.picCB.format(), QImage::Format_ARGB32);
        QCOMPARE(ascii::text(b.picCB, legend), (QStringList{"#r.", "b.w"}));
    }

    // A block with transparent pixels leaves the destination showing through them.
    void stampKeepsTheDestinationUnderTransparentPixels_data() {
        QTest::addColumn<QStringList>("blockPixels");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QRect>("changed");

        // The returned rectangle is the whole target even though only two pixels change.
        QTest::newRow("own size") << QStringList{"r.", ".b"} << QRect(1, 1, 2, 2)
                                  << QStringList{"####", "#r##", "##b#", "####"}
                                  << QRect(1, 1, 2, 2);
        // A 2 x 2 block stamped over 4 x 4 doubles each pixel in both directions.
        QTest::newRow("stretched")
            << QStringList{"r.", ".b"} << QRect(0, 0, 4, 4)
            << QStringList{"rr##", "rr##", "##bb", "##bb"} << QRect(0, 0, 4, 4);
        // Only pixel (3, 0) of the target lies in the image; it takes the block's bottom-left 'b',
        // and the returned rectangle is clipped to that one pixel.
        QTest::newRow("partly off the image")
            << QStringList{"rr", "br"} << QRect(3, -1, 2, 2)
            << QStringList{"###b", "####", "####", "####"} << QRect(3, 0, 1, 1);
    }
    void stampKeepsTheDestinationUnderTransparentPixels() {
        QFETCH(QStringList, blockPixels);
        QFETCH(QRect, target);
        QFETCH(QStringList, after);
        QFETCH(QRect, changed);

        QImage work = ascii::picture({"####", "####", "####", "####"}, legend);
        const block::Block b = block::fromPixels(ascii::picture(blockPixels, legend));
        QCOMPARE(block::stamp(work, target, b), changed);
        QCOMPARE(ascii::text(work, legend), after);
    }

    // A move: the source made transparent, then the captured block stamped elsewhere.
    void moveClearsTheSourceAndShowsTheDestinationThrough() {
        QImage work = ascii::picture({"r.....", "bb.###", "...###"}, legend);
        const QRect source(0, 0, 2, 2);
        const block::Block b = block::capture(work, source);
        // clearCells returns the area it made transparent, here the whole source.
        QCOMPARE(block::clearCells(work, source), source);
        // Row 1 of the captured block is "r.", so column 4 keeps its '#', while "bb" covers
        // columns 3 and 4 of row 2.
        block::stamp(work, QRect(QPoint(3, 1), b.size()), b);
        QCOMPARE(ascii::text(work, legend), (QStringList{"......", "...r##", "...bb#"}));
    }

    void dragMovesInWholeCells_data() {
        QTest::addColumn<QList<QPoint>>("pointer");
        QTest::addColumn<QList<QPoint>>("topLeft"); // (-1, -1): no step

        const QPoint none(-1, -1);
        // Outline at (20, 20), grabbed at (25, 25): cell (2, 2), 5 pixels into it.
        QTest::newRow("inside the grabbed cell nothing moves")
            << QList<QPoint>{{28, 22}, {21, 29}} << QList<QPoint>{none, none};
        // (37, 48) is 12 and 23 pixels from the grab point, so the outline moves one cell right
        // and two down to (30, 40); (39, 49) is expected to give no further step.
        QTest::newRow("by the pointer's displacement")
            << QList<QPoint>{{37, 48}, {39, 49}, {61, 25}}
            << QList<QPoint>{{30, 40}, none, {50, 20}};
        // The top-left may go negative: (4, 14) is 21 and 11 pixels up and left of the grab, and
        // the outline is expected at (-10, 0), three cells left and two up.
        QTest::newRow("off the top left in whole cells")
            << QList<QPoint>{{4, 14}, {-3, 2}, {-17, -12}}
            << QList<QPoint>{{-10, 0}, {-10, -10}, {-30, -20}};
    }
    void dragMovesInWholeCells() {
        QFETCH(QList<QPoint>, pointer);
        QFETCH(QList<QPoint>, topLeft);

        const ViewMapping mapping{10, QSize(32, 32)};
        block::Drag drag = block::beginDrag({25, 25}, QRect(20, 20, 40, 30), mapping);
        for (int i = 0; i < pointer.size(); ++i) {
            const std::optional<QPoint> step = block::dragStep(drag, pointer[i], mapping);
            QCOMPARE(step.value_or(QPoint(-1, -1)), topLeft[i]);
        }
    }

    // A drag step repaints the area the block left from the stored picture and stamps it anew.
    void moveInViewRepaintsOnlyBothPlaces() {
        const QImage background = ascii::picture({"######", "######", "######"}, legend);
        QImage view = ascii::picture({"######", "#rr###", "######"}, legend);
        const block::Block b = block::fromPixels(ascii::picture({"r.", "b."}, legend));
        // The old place (1, 1, 2, 1) is restored from the background and the block is stamped at
        // (3, 1); the transparent right column leaves the view's '#' there.
        const QRect changed =
            block::moveInView(view, background, QRect(1, 1, 2, 1), QRect(3, 1, 2, 2), b);
        QCOMPARE(ascii::text(view, legend), (QStringList{"######", "###r##", "###b##"}));
        // The changed area is the union of the old place and the new one.
        QCOMPARE(changed, QRect(1, 1, 4, 2));
    }

    // A pasted pixel keeps its colour and alpha exactly, from a straight or a premultiplied
    // picture; no colour is special, the transparent colour included.
    void pasteKeepsEveryPixel_data() {
        QTest::addColumn<QRgb>("pasted");
        QTest::newRow("opaque") << qRgba(10, 20, 30, 255);
        QTest::newRow("the transparent colour, opaque") << key.toQRgb();
        QTest::newRow("clear") << qRgba(0, 0, 0, 0);
        QTest::newRow("half") << qRgba(0, 102, 255, 153);
        QTest::newRow("almost clear") << qRgba(255, 0, 0, 1);
    }
    void pasteKeepsEveryPixel() {
        QFETCH(QRgb, pasted);
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, pasted);
        const QImage block = block::fromClipboard(image);
        QCOMPARE(block.format(), QImage::Format_ARGB32);
        QCOMPARE(block.pixel(0, 0), pasted);
        // For the premultiplied copy only alpha is compared, since premultiplying at alpha 0 or 1
        // cannot keep the colour channels.
        const QImage premultiplied =
            block::fromClipboard(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(premultiplied.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(premultiplied.pixel(0, 0)), qAlpha(pasted));
    }

    void copyThenPasteGivesTheSameBlock() {
        const QImage pixels = ascii::picture({"r.#", "..b", "w.."}, legend);
        const QImage copied = block::toClipboard(pixels);
        QCOMPARE(copied.format(), QImage::Format_ARGB32);
        // Pixel (1, 0) is '.' and pixel (0, 0) is 'r', so the clipboard image carries transparency
        // as alpha 0 and opaque pixels as 255.
        QCOMPARE(qAlpha(copied.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(copied.pixel(0, 0)), 255);
        QCOMPARE(ascii::text(block::fromClipboard(copied), legend), ascii::text(pixels, legend));
        // Through PNG, as another program would see and return it.
        QImage decoded;
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(copied.save(&buffer, "PNG"));
        }
        QVERIFY(decoded.loadFromData(png, "PNG"));
        QCOMPARE(ascii::text(block::fromClipboard(decoded), legend), ascii::text(pixels, legend));
    }
};

QTEST_MAIN(BlockTest)
#include "tst_block.moc"
