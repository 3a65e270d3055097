// Every tool on a pixel of each alpha, through the editor's handlers: the design layout, the
// Large slot at cellSize 10. The pixel under test is cell (2, 1), view position (25, 15); the
// rest of the image is transparent.
#include "EditorHarness.h"

#include <QTest>

namespace {
const QPoint cell(2, 1);
const QPoint onCell(25, 15);

// The pixel under test; at alpha 0 it is the transparent pixel the editor writes.
QRgb sample(int alpha) {
    return alpha == 0 ? pixels::transparent : qRgba(40, 80, 120, alpha);
}

// The rounded blend a user sees: `top` by its alpha over the opaque colour `under`.
QRgb blended(QRgb top, QRgb under) {
    const int a = qAlpha(top);
    const auto channel = [a](int c, int old) { return (c * a + old * (255 - a) + 127) / 255; };
    return qRgb(channel(qRed(top), qRed(under)), channel(qGreen(top), qGreen(under)),
                channel(qBlue(top), qBlue(under)));
}

// An editor whose work image holds `pixel` at the cell under test and nothing else, put there as
// a user would: pasted, dragged onto the cell and dropped.
struct OnePixel : EditorHarness {
    explicit OnePixel(QRgb pixel) {
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, pixel);
        clipboard.picture = picture;
        editor.fileCommand(FileCommand::Paste);
        hover(5, 5);
        press(5, 5);
        move(onCell.x(), onCell.y());
        release(onCell.x(), onCell.y());
    }
    void click(QPoint at, MouseButton button = MouseButton::Left) {
        press(at.x(), at.y(), button);
        release(at.x(), at.y(), button);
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
        QCOMPARE(h.argb(cell), sample(alpha));
        QCOMPARE(h.viewAt(onCell.x(), onCell.y()),
                 Colour::fromQRgb(blended(sample(alpha), h.background.toQRgb())));
    }

    void pencilPaintsOpaqueAndUndoRestoresTheAlpha_data() { alphaTable(); }
    void pencilPaintsOpaqueAndUndoRestoresTheAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.chooseTool(Tool::Pencil);
        h.click(onCell);
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
        h.editor.undo();
        QCOMPARE(h.argb(cell), sample(alpha));
        QCOMPARE(raster::pixelAt(h.editor.document().slot(SlotKind::Large).image, 2, 1),
                 sample(alpha));
        h.editor.redo();
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
    }

    void eraserAndTransparentSwatchPaintAlphaZero_data() { alphaTable(); }
    void eraserAndTransparentSwatchPaintAlphaZero() {
        QFETCH(int, alpha);
        OnePixel eraser(sample(alpha));
        eraser.editor.chooseTool(Tool::Eraser);
        eraser.click(onCell);
        QCOMPARE(qAlpha(eraser.argb(cell)), 0);
        QCOMPARE(eraser.viewAt(onCell.x(), onCell.y()), eraser.background);

        OnePixel swatch(sample(alpha));
        swatch.editor.transparentSwatchPressed(MouseButton::Left);
        swatch.editor.chooseTool(Tool::Pencil);
        swatch.click(onCell);
        QCOMPARE(qAlpha(swatch.argb(cell)), 0);
    }

    // The fill compares colour and alpha: a partly transparent pixel is a region of its own among
    // transparent ones, and every transparent pixel is alike whatever its colour bytes.
    void floodFillComparesAlpha_data() { alphaTable(); }
    void floodFillComparesAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.chooseTool(Tool::FloodFill);
        h.click(onCell);
        QCOMPARE(h.argb(cell), colours::black.toQRgb());
        const QRgb elsewhere = alpha == 0 ? colours::black.toQRgb() : pixels::transparent;
        QCOMPARE(h.argb({0, 0}), elsewhere);
        QCOMPARE(h.argb({31, 31}), elsewhere);
    }

    void pickerTakesTheColourOpaque_data() { alphaTable(); }
    void pickerTakesTheColourOpaque() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.chooseTool(Tool::ColourPicker);
        h.press(onCell.x(), onCell.y(), MouseButton::Right);
        const Colour picked = h.editor.colours().forButton(MouseButton::Right);
        QCOMPARE(picked,
                 alpha == 0 ? h.editor.document().transparentColor : Colour::fromRgb(40, 80, 120));
    }

    void shapesPaintOpaque_data() { alphaTable(); }
    void shapesPaintOpaque() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.chooseTool(Tool::FilledRectangle);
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
        h.paintCell({5, 1}, Colour::fromQRgb(red));
        h.editor.chooseTool(Tool::AreaSelection);
        h.press(onCell.x(), onCell.y());
        h.move(28, 18);
        h.release(28, 18);
        h.press(onCell.x(), onCell.y());
        h.move(55, 15);
        h.release(55, 15);
        QCOMPARE(h.argb({5, 1}), blended(sample(alpha), red));
        QCOMPARE(h.argb(cell), pixels::transparent);
        h.editor.undo(); // a move is one step
        QCOMPARE(h.argb(cell), sample(alpha));
        QCOMPARE(h.argb({5, 1}), red);
    }

    void copyAndPasteKeepTheAlpha_data() { alphaTable(); }
    void copyAndPasteKeepTheAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.chooseTool(Tool::AreaSelection);
        h.press(onCell.x(), onCell.y());
        h.move(28, 18);
        h.release(28, 18);
        h.editor.fileCommand(FileCommand::Copy);
        QCOMPARE(h.clipboard.picture.size(), QSize(1, 1));
        QCOMPARE(h.clipboard.picture.convertToFormat(QImage::Format_ARGB32).pixel(0, 0),
                 sample(alpha));

        QImage pasted(1, 1, QImage::Format_ARGB32);
        pasted.setPixel(0, 0, qRgba(200, 100, 0, alpha));
        h.clipboard.picture = pasted;
        h.editor.fileCommand(FileCommand::Paste);
        QCOMPARE(raster::pixelAt(h.editor.selection().block().picCB, 0, 0),
                 qRgba(200, 100, 0, alpha));
    }

    void flipsAndTurnsCarryTheAlpha_data() { alphaTable(); }
    void flipsAndTurnsCarryTheAlpha() {
        QFETCH(int, alpha);
        OnePixel h(sample(alpha));
        h.editor.flipHorizontal();
        QCOMPARE(h.argb({29, 1}), sample(alpha));
        h.editor.rotateRight(); // (x, y) goes to (31 - y, x)
        QCOMPARE(h.argb({30, 29}), sample(alpha));
        h.editor.undo();
        h.editor.undo();
        QCOMPARE(h.argb(cell), sample(alpha));
    }
};

QTEST_GUILESS_MAIN(AlphaToolsTest)
#include "tst_alphatools.moc"
