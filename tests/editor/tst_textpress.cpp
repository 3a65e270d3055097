#include "EditorHarness.h"
#include "RasterChecks.h"
#include "TestFonts.h"

#include <QTest>

using rasterchecks::changedPixels;

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);
const Colour green = Colour::fromRgb(0, 128, 0);

// The view position at the centre of image cell (c, r) at cellSize 10.
QPoint viewOf(int c, int r) {
    return {c * 10 + 5, r * 10 + 5};
}

// An editor with the text tool chosen, red on the left button and blue on the right, and the
// text dialog's font set to DejaVu Sans Mono 8 by an earlier use.
struct TextHarness : EditorHarness {
    TextHarness() {
        chooseColour(MouseButton::Left, red);
        chooseColour(MouseButton::Right, blue);
        editor.chooseTool(Tool::Text);
        prompts.fonts.push_back(dejaVuMono(8));
        write({0, 0}, {.typed = std::nullopt, .ok = false, .changeFont = true});
    }
    // A text press and release on image cell `cell` with the dialog used as `use` says.
    void write(QPoint cell, ScriptedPrompts::TextDialogUse use,
               MouseButton button = MouseButton::Left) {
        prompts.textUses.push_back(use);
        const QPoint at = viewOf(cell.x(), cell.y());
        press(at.x(), at.y(), button);
        release(at.x(), at.y(), button);
    }
};
} // namespace

class TextPressTest : public QObject {
    Q_OBJECT
private slots:
    // The line box's top-left lies one pixel left of and two above the pressed cell; everything
    // the text covers, and nothing else, takes the colour of the pressed button.
    void textLandsAtThePressedCell_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MouseButton>("button");
        QTest::addColumn<QRect>("covered");
        QTest::addColumn<Colour>("ink");
        QTest::newRow("left button on (10, 10)")
            << QPoint(10, 10) << fullBlock << MouseButton::Left << QRect(9, 8, 7, 13) << red;
        QTest::newRow("right button")
            << QPoint(10, 10) << fullBlock << MouseButton::Right << QRect(9, 8, 7, 13) << blue;
        QTest::newRow("clipped at the right and bottom edges")
            << QPoint(30, 29) << fullBlock.repeated(3) << MouseButton::Left << QRect(29, 27, 3, 5)
            << red;
        QTest::newRow("clipped at the top-left corner")
            << QPoint(0, 0) << fullBlock << MouseButton::Left << QRect(0, 0, 6, 11) << red;
    }
    void textLandsAtThePressedCell() {
        QFETCH(QPoint, cell);
        QFETCH(QString, text);
        QFETCH(MouseButton, button);
        QFETCH(Colour, ink);
        TextHarness h;
        const QImage before = h.work().copy();
        h.write(cell, {.typed = text}, button);
        QTEST(changedPixels(before, h.work()), "covered");
        for (int y = 0; y < h.work().height(); ++y)
            for (int x = 0; x < h.work().width(); ++x)
                if (h.pixel(x, y) != raster::at(before, x, y))
                    QCOMPARE(h.pixel(x, y), ink);
        QFETCH(QRect, covered);
        const QPoint corner = covered.topLeft();
        QCOMPARE(h.viewAt(corner.x() * 10 + 5, corner.y() * 10 + 5), ink);
        QCOMPARE(h.slotAt(SlotKind::Large, corner.x(), corner.y()), ink);
        QCOMPARE(h.editor.text().lastCell(), cell);
        QCOMPARE(h.prompts.textPresets.back().colour, ink);
    }

    // The colour chosen beside the font wins over the button's colour, for this use.
    void colourChosenInTheDialog() {
        TextHarness h;
        h.prompts.colours.push_back(green);
        h.write({10, 10}, {.typed = fullBlock, .changeColour = true}, MouseButton::Right);
        QCOMPARE(h.prompts.colourPresets.back(), blue);
        QCOMPARE(h.pixel(9, 8), green);
        h.write({20, 10}, {.typed = fullBlock}, MouseButton::Right);
        QCOMPARE(h.pixel(19, 8), blue);
    }

    void cancelStillCountsAsAnEdit() {
        TextHarness h;
        h.saveAsTemporaryFile();
        const QImage before = h.work().copy();
        const std::size_t states = h.editor.workspace().history.undoList.size();
        h.write({10, 10}, {.typed = QStringLiteral("gone"), .ok = false});
        QCOMPARE(h.work(), before);
        QVERIFY(h.editor.document().modified);
        QVERIFY(h.editor.workspace().history.undoEnabled);
        QCOMPARE(h.editor.workspace().history.undoList.size(), states + 1);
        // What was typed stays in the dialog for the next use.
        h.write({10, 10}, {.typed = std::nullopt, .ok = false});
        QCOMPARE(h.prompts.textPresets.back().text, QStringLiteral("gone"));
    }

    // The dialog keeps its text, font and effects from one use to the next; the font dialog is
    // preset to them.
    void fontCarriesOverToTheNextUse() {
        TextHarness h;
        QFont chosen = dejaVuMono(12);
        chosen.setBold(true);
        chosen.setUnderline(true);
        h.prompts.fonts.push_back(chosen);
        h.write({2, 2}, {.typed = QStringLiteral("2x"), .changeFont = true});
        QCOMPARE(h.prompts.fontPresets.back(), dejaVuMono(8));
        h.write({2, 20}, {.typed = std::nullopt, .changeFont = true});
        QCOMPARE(h.prompts.textPresets.back().font, chosen);
        QCOMPARE(h.prompts.textPresets.back().text, QStringLiteral("2x"));
        QCOMPARE(h.prompts.fontPresets.back(), chosen);
        QCOMPARE(h.editor.text().editing().font, chosen); // the second font dialog was cancelled
    }

    // The first use of the run shows "Text" in the default font.
    void firstUseShowsText() {
        EditorHarness h;
        h.editor.chooseTool(Tool::Text);
        h.press(105, 105);
        QCOMPARE(h.prompts.textPresets.size(), 1u);
        QCOMPARE(h.prompts.textPresets.front().text, QStringLiteral("Text"));
        QCOMPARE(h.prompts.textPresets.front().font, TextEditing::defaultFont());
    }
};

QTEST_MAIN(TextPressTest)
#include "tst_textpress.moc"
