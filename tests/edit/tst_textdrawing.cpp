/*
 * Checks the drawing of one line of text with DejaVu Sans Mono. It tests where the text box lands
 * relative to the pressed cell and how it is clipped at the image edges. It tests that every
 * changed pixel is exactly the ink, with no blending, and that the returned rectangle equals the
 * bounds of the changed pixels. It also tests that underline and strikethrough draw a line below
 * or above the baseline. initTestCase stops the suite when the font is missing, because the
 * expected boxes and line positions rest on that font's metrics.
 */
#include "RasterChecks.h"
#include "TestFonts.h"
#include "edit/TextDrawing.h"
#include "model/Raster.h"

#include <QTest>

using rasterchecks::changedPixels;

namespace {
const Colour paper = Colour::fromRgb(240, 240, 240);
const Colour red = Colour::fromRgb(255, 0, 0);

// Navy on every other pixel, shifted by one on odd rows, so a blended edge or a background box
// would leave pixels that are neither the old colour nor the ink.
QImage checkerboard(QSize size) {
    QImage image = raster::filled(size, paper);
    for (int y = 0; y < size.height(); ++y)
        for (int x = (y % 2); x < size.width(); x += 2)
            raster::set(image, x, y, Colour::fromRgb(0, 0, 128));
    return image;
}

// The row with the longest run of `ink` and that run's length.
std::pair<int, int> longestRun(const QImage& image, Colour ink) {
    // bestRow stays -1 and best 0 when no pixel has the ink.
    int bestRow = -1, best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // The run restarts at any pixel of another colour; the strict comparison below keeps
            // the earlier row on a tie.
            run = raster::at(image, x, y) == ink ? run + 1 : 0;
            if (run > best) {
                best = run;
                bestRow = y;
            }
        }
    }
    return {bestRow, best};
}
} // namespace

class TextDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // QFontInfo reports the family actually matched, so a substitute font fails here instead
        // of shifting every pixel check that follows.
        QVERIFY2(QFontInfo(dejaVuMono(8)).family() == QStringLiteral("DejaVu Sans Mono"),
                 "DejaVu Sans Mono (package fonts-dejavu-core) is needed");
    }

    // 8 points at 96 dpi are 11 pixels, which gives the full block's 7 x 13 box. At a raster's
    // default 72 dpi it would be 8 pixels and smaller.
    void lineBoxSitsAtThePressedCell_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("covered");
        // The data implies a box whose top-left is one column left of and two rows above the cell:
        // cell (10, 10) gives (9, 8), 7 x 13.
        QTest::newRow("cell (10, 10)")
            << QSize(32, 32) << QPoint(10, 10) << fullBlock << QRect(9, 8, 7, 13);
        // Cell (0, 0) puts the box at (-1, -2), so clipping leaves 7 - 1 = 6 columns and 13 - 2 =
        // 11 rows.
        QTest::newRow("top-left cell loses a column and two rows")
            << QSize(32, 32) << QPoint(0, 0) << fullBlock << QRect(0, 0, 6, 11);
        // Cell (12, 10) puts the box at (11, 8); in a 16 x 16 image only columns 11 to 15 and rows
        // 8 to 15 remain, 5 x 8.
        QTest::newRow("past the right and bottom edges")
            << QSize(16, 16) << QPoint(12, 10) << fullBlock.repeated(5) << QRect(11, 8, 5, 8);
        // Column 40 lies past a 16-pixel width, so nothing changes and the reported rectangle must
        // be empty too.
        QTest::newRow("wholly outside") << QSize(16, 16) << QPoint(40, 2) << fullBlock << QRect();
    }
    void lineBoxSitsAtThePressedCell() {
        QFETCH(QSize, image);
        QFETCH(QPoint, cell);
        QFETCH(QString, text);
        QImage work = raster::filled(image, paper);
        const QImage before = work;
        const QRect reported =
            drawTextLine(work, textTopLeftForCell(cell), text, dejaVuMono(8), red);
        // Both the bounds of the changed pixels and the rectangle the call returns must equal the
        // data column "covered".
        QTEST(changedPixels(before, work), "covered");
        QTEST(reported, "covered");
    }

    // No blended edge and no background box: each pixel keeps its colour or takes the ink.
    void everyTextPixelIsTheInk_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QPoint>("topLeft");
        QFont boldItalic = dejaVuMono(14);
        boldItalic.setBold(true);
        boldItalic.setItalic(true);
        QFont lines = dejaVuMono(10);
        lines.setUnderline(true);
        lines.setStrikeOut(true);
        // The desktop sans font is not checked in initTestCase and may differ between machines, so
        // only its ink-only property is tested; a size of 20 from (4, 10) runs past the right and
        // bottom edges.
        QFont sans(QStringLiteral("Sans Serif"));
        sans.setPointSize(20);
        QTest::newRow("mono 8") << dejaVuMono(8) << QPoint(2, 3);
        // The negative x start clips the left of the first glyph.
        QTest::newRow("bold italic 14") << boldItalic << QPoint(-3, 1);
        QTest::newRow("underlined, struck through") << lines << QPoint(0, 0);
        QTest::newRow("desktop sans 20, past the edges") << sans << QPoint(4, 10);
    }
    void everyTextPixelIsTheInk() {
        QFETCH(QFont, font);
        QFETCH(QPoint, topLeft);
        QImage work = checkerboard({32, 32});
        const QImage before = work;
        const QRect reported = drawTextLine(work, topLeft, QStringLiteral("Ag2x@"), font, red);
        // A non-empty report guards against the comparison below passing with nothing drawn.
        QVERIFY(!reported.isEmpty());
        QCOMPARE(changedPixels(before, work), reported);
        for (int y = 0; y < work.height(); ++y)
            for (int x = 0; x < work.width(); ++x) {
                const Colour now = raster::at(work, x, y);
                // Any pixel that changed, whatever checker colour it had before, must now be
                // exactly red.
                if (now != raster::at(before, x, y))
                    QCOMPARE(now, red);
            }
    }

    // The text's baseline is at row 8 + 10 = 18: an underline runs below it, a strikethrough
    // above it, each across the whole text (four advances of 6.6 pixels).
    void underlineAndStrikethrough_data() {
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");
        QTest::newRow("underline") << true << false;
        QTest::newRow("strikethrough") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void underlineAndStrikethrough() {
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        QFont font = dejaVuMono(8);
        font.setUnderline(underline);
        font.setStrikeOut(strikeOut);
        QImage work = raster::filled({48, 32}, paper);
        drawTextLine(work, {9, 8}, QStringLiteral("Text"), font, red);
        const auto [row, length] = longestRun(work, red);
        const int baseline = 18;
        if (!underline && !strikeOut) {
            // Plain "Text" has no stroke across the word, so no row should hold 20 red pixels in a
            // row.
            QVERIFY2(length < 20, "plain text draws no line across");
            return;
        }
        // Four advances of 6.6 pixels come to 26.4, so a line across the whole text gives a run of
        // at least 26.
        QVERIFY2(length >= 26, qPrintable(QString::number(length)));
        if (underline)
            QVERIFY(row >= baseline);
        else
            QVERIFY(row > 8 && row < baseline);
    }
};

QTEST_MAIN(TextDrawingTest)
#include "tst_textdrawing.moc"
