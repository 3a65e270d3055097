// Every tool on a pixel of each alpha, through the editor's handlers: the design layout, the
// Large slot at cellSize 10. The pixel under test is cell (2, 1), view position (25, 15); the
// rest of the image is transparent.
#include "EditorHarness.h"

#include <QTest>

namespace {
const QPoint cell(2, 1);
const QPoint onCell(25, 15);

QRgb sample(int alpha) {
    return qRgba(40, 80, 120, alpha);
}

// The rounded blend a user sees: `top` by its alpha over the opaque colour `under`.
QRgb blended(QRgb top, QRgb under) {
    const int a = qAlpha(top);
    const auto channel = [a](int c, int old) { return (c * a + old * (255 - a) + 127) / 255; };
    return qRgb(channel(qRed(top), qRed(under)), channel(qGreen(top), qGreen(under)),
                channel(qBlue(top), qBlue(under)));
}

// An editor whose work image holds `pixel` at the cell under test, shown and recorded.
struct OnePixel : EditorHarness {
    explicit OnePixel(QRgb pixel) { put(cell, pixel); }
    void put(QPoint at, QRgb pixel) {
        reinterpret_cast<QRgb*>(editor.workspace.doc.workImage.scanLine(at.y()))[at.x()] = pixel;
        editor.PaintDown();
        editor.recordState();
    }
    void click(QPoint at) {
        press(at.x(), at.y());
        release(at.x(), at.y());
    }
    QRgb argb(QPoint at) const { return argbAt(at.x(), at.y()); }
};

void alphaTable() {
    QTest::addColumn<int>("alpha");
    for (const int alpha : {0, 1, 127, 128, 254, 255})
        QTest::addRow("alpha %d", alpha) << alpha;
}
} // namespace

class AlphaToolsTest : public QObject {
    Q_OBJECT
private slots:
    void viewShowsThePixelOverTheTransparentColour_data() { alphaTable(); }
    void viewShowsThePixelOverTheTransparentColour() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        QCOMPARE(h.viewAt(onCell.x(), onCell.y()),
                 Colour::fromQRgb(blended(sample(alpha), h.background.toQRgb())));
        QCOMPARE(h.argb(cell), sample(alpha)); // showing it changes nothing
    }

    void pencilPaintsOpaqueAndUndoRestoresTheAlpha_data() { alphaTable(); }
    void pencilPaintsOpaqueAndUndoRestoresTheAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.click(onCell);
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
        h.editor.undo();
        QCOMPARE(h.argb(cell), sample(alpha));
        QCOMPARE(raster::pixelAt(h.editor.workspace.doc.slot(SlotKind::Large).image, 2, 1),
                 sample(alpha));
        h.editor.redo();
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
    }

    void eraserAndTransparentSwatchPaintAlphaZero_data() { alphaTable(); }
    void eraserAndTransparentSwatchPaintAlphaZero() {
        QFETCH(int, alpha);
        OnePixel eraser(sample(alpha));
        eraser.editor.cmdErase_Click();
        eraser.click(onCell);
        QCOMPARE(qAlpha(eraser.argb(cell)), 0);
        QCOMPARE(eraser.viewAt(onCell.x(), onCell.y()), eraser.background);

        OnePixel swatch(sample(alpha));
        swatch.editor.picTransparent_MouseDown(1, 0, 5, 5);
        swatch.click(onCell);
        QCOMPARE(qAlpha(swatch.argb(cell)), 0);
    }

    // The fill compares colour and alpha: a partly transparent pixel is a region of its own among
    // transparent ones, and every transparent pixel is alike whatever its colour bytes.
    void floodFillComparesAlpha_data() { alphaTable(); }
    void floodFillComparesAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.put({10, 10}, qRgba(255, 255, 255, 0)); // transparent white is transparent too
        h.editor.cmdFlood_Click();
        h.click(onCell);
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
        const QRgb elsewhere = alpha == 0 ? colours::black.toQRgb() : pixels::transparent;
        QCOMPARE(h.argb({0, 0}), elsewhere);
        QCOMPARE(h.argb({10, 10}), alpha == 0 ? colours::black.toQRgb() : qRgba(255, 255, 255, 0));

        // Filling a partly transparent region with a colour of another alpha changes it.
        h.editor.undo();
        h.put({3, 1}, sample(alpha));
        h.click(onCell);
        QCOMPARE(h.argb({3, 1}), colours::black.toQRgb());
    }

    void pickerTakesTheColourOpaque_data() { alphaTable(); }
    void pickerTakesTheColourOpaque() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.cmdPicker_Click();
        h.press(onCell.x(), onCell.y(), 2);
        const Colour picked = h.editor.palette.colours.forButton(2);
        QCOMPARE(picked, alpha == 0 ? h.editor.workspace.doc.transparentColor
                                    : Colour::fromRgb(40, 80, 120));
    }

    void shapesPaintOpaque_data() { alphaTable(); }
    void shapesPaintOpaque() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.cmdFillBox_Click();
        h.press(15, 5);
        h.move(45, 25);
        h.release(45, 25);
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
        QCOMPARE(h.argb({0, 0}), pixels::transparent);
    }

    // A moved block is drawn over the destination by its alpha; its source becomes transparent.
    void movedBlockBlendsOverTheDestination_data() { alphaTable(); }
    void movedBlockBlendsOverTheDestination() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        const QRgb red = qRgb(255, 0, 0);
        h.put({5, 1}, red);
        h.editor.cmdRegion_Click();
        h.press(onCell.x(), onCell.y());
        h.move(28, 18);
        h.release(28, 18);
        h.press(onCell.x(), onCell.y());
        h.move(55, 15);
        h.release(55, 15);
        QCOMPARE(h.argb({5, 1}), blended(sample(alpha), red));
        QCOMPARE(h.argb(cell), pixels::transparent);
        // Over a transparent destination the block keeps its own alpha.
        h.editor.undo();
        h.editor.undo();
        QCOMPARE(h.argb(cell), sample(alpha));
    }

    void copyAndPasteKeepTheAlpha_data() { alphaTable(); }
    void copyAndPasteKeepTheAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.cmdRegion_Click();
        h.press(onCell.x(), onCell.y());
        h.move(28, 18);
        h.release(28, 18);
        h.editor.toolbarButtonClick(QStringLiteral("COPY"));
        QCOMPARE(h.clipboard.picture.size(), QSize(1, 1));
        QCOMPARE(h.clipboard.picture.convertToFormat(QImage::Format_ARGB32).pixel(0, 0),
                 sample(alpha));

        QImage pasted(1, 1, QImage::Format_ARGB32);
        pasted.setPixel(0, 0, qRgba(200, 100, 0, alpha));
        h.clipboard.picture = pasted;
        h.editor.toolbarButtonClick(QStringLiteral("PASTE"));
        QCOMPARE(raster::pixelAt(h.editor.pointer.selection.block.picCB, 0, 0),
                 qRgba(200, 100, 0, alpha));
    }

    void flipsAndTurnsCarryTheAlpha_data() { alphaTable(); }
    void flipsAndTurnsCarryTheAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.mnuHorz_Click();
        QCOMPARE(h.argb({29, 1}), sample(alpha));
        h.editor.mnuRotateRight_Click(); // (x, y) goes to (31 - y, x)
        QCOMPARE(h.argb({30, 29}), sample(alpha));
        h.editor.undo();
        h.editor.undo();
        QCOMPARE(h.argb(cell), sample(alpha));
    }
};

QTEST_GUILESS_MAIN(AlphaToolsTest)
#include "tst_alphatools.moc"
