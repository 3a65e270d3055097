/*
 * Tests the editor's colour handling. nudged moves a chosen colour off the transparent colour, and
 * palette and spectrum presses set the left or right colour. The colour dialog can be opened after
 * a palette press, and hovering the spectrum fills an RGB read-out. Both palette images have fixed
 * layouts. EditorHarness builds an editor with scripted prompts, in most slots with grey as the
 * transparent colour, so each test calls editor methods directly and reads back colours().
 */
#include "EditorHarness.h"
#include "edit/Palettes.h"

#include <QTest>

namespace {
const Colour grey = Colour::fromRgb(192, 192, 192);
const Colour orange = Colour::fromRgb(255, 128, 0);
} // namespace

class ColoursTest : public QObject {
    Q_OBJECT
private slots:
    void nudgeMovesAwayFromTransparent_data() {
        QTest::addColumn<Colour>("chosen");
        QTest::addColumn<Colour>("transparent");
        QTest::addColumn<Colour>("result");
        QTest::newRow("other colour stays") << orange << grey << orange;
        // The nudge adds one to green: grey 192 becomes 193, and black becomes 0, 1, 0.
        QTest::newRow("one step greener") << grey << grey << Colour::fromRgb(192, 193, 192);
        QTest::newRow("black") << colours::black << colours::black << Colour::fromRgb(0, 1, 0);
        // Green is already 255 and cannot go up, so the colour comes back unchanged even though it
        // equals the transparent colour.
        QTest::newRow("green 255 has no step left")
            << Colour::fromRgb(10, 255, 20) << Colour::fromRgb(10, 255, 20)
            << Colour::fromRgb(10, 255, 20);
    }
    void nudgeMovesAwayFromTransparent() {
        QFETCH(Colour, chosen);
        QFETCH(Colour, transparent);
        QTEST(nudged(chosen, transparent), "result");
    }

    void palettePressSetsTheButtonsColour_data() {
        QTest::addColumn<bool>("spectrum");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<Colour>("left");
        QTest::addColumn<Colour>("right");
        QTest::addColumn<Colour>("dialogStart");
        const Colour navy = Colour::fromRgb(0, 0, 128);
        // Swatches are 16 pixels square in 8 columns and 2 rows. (17, 3) is column 1 of row 0,
        // navy, and (120, 31) is column 7 of row 1, white. The untouched colours stay at their
        // starting values, black on the left and white on the right.
        QTest::newRow("16 colours, left")
            << false << QPoint(17, 3) << 1 << navy << colours::white << navy;
        QTest::newRow("16 colours, right")
            << false << QPoint(120, 31) << 2 << colours::black << colours::white << colours::white;
        // (116, 4) is column 7 of row 0, the grey swatch. Because grey is transparent, the
        // button's colour is nudged, while dialogStartColor keeps the exact grey.
        QTest::newRow("transparent grey is nudged, dialog keeps it")
            << false << QPoint(7 * 16 + 4, 4) << 1 << Colour::fromRgb(192, 193, 192)
            << colours::white << grey;
        QTest::newRow("right grey is nudged too")
            << false << QPoint(7 * 16 + 4, 4) << 2 << colours::black
            << Colour::fromRgb(192, 193, 192) << grey;
        // The spectrum's top-left pixel is pure red.
        QTest::newRow("spectrum top left")
            << true << QPoint(0, 0) << 1 << Colour::fromRgb(255, 0, 0) << colours::white
            << Colour::fromRgb(255, 0, 0);
    }
    void palettePressSetsTheButtonsColour() {
        QFETCH(bool, spectrum);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        // A button value of 1 means the left button; any other value means the right.
        const MouseButton pressed = button == 1 ? MouseButton::Left : MouseButton::Right;
        EditorHarness h({QStringLiteral(" ")}, grey);
        if (spectrum)
            h.editor.spectrumPressed(pressed, at);
        else
            h.editor.paletteSwatchPressed(pressed, at);
        QTEST(h.editor.colours().left, "left");
        QTEST(h.editor.colours().right, "right");
        QTEST(h.editor.colours().dialogStartColor, "dialogStart");
        // Each press also records which button it came from.
        QCOMPARE(h.editor.colours().lastPaletteButton, pressed);
    }

    void transparentSwatchGivesTheTransparentColour() {
        EditorHarness h({QStringLiteral(" ")}, grey);
        h.editor.transparentSwatchPressed(MouseButton::Left);
        h.editor.transparentSwatchPressed(MouseButton::Right);
        QCOMPARE(h.editor.colours().left, grey);
        QCOMPARE(h.editor.colours().right, grey);
    }

    // A right press at (64, 16), column 4 of row 1, gives red, so the double click opens the
    // colour prompt preset with red. The scripted answer is grey, the transparent colour, so both
    // the right colour and dialogStartColor become 192, 193, 192. The left colour stays black, and
    // the eraser gives way to the pencil.
    void dialogAfterPalettePress() {
        EditorHarness h({QStringLiteral(" ")}, grey);
        h.editor.chooseTool(Tool::Eraser);
        h.prompts.colours.push_back(grey);
        h.editor.paletteSwatchPressed(MouseButton::Right, {4 * 16, 16}); // red
        h.editor.paletteDoubleClicked();
        QCOMPARE(h.prompts.colourPresets, std::vector<Colour>{Colour::fromRgb(255, 0, 0)});
        QCOMPARE(h.editor.colours().right, Colour::fromRgb(192, 193, 192));
        QCOMPARE(h.editor.colours().dialogStartColor, Colour::fromRgb(192, 193, 192));
        QCOMPARE(h.editor.colours().left, colours::black);
        // The eraser now paints in the chosen colour.
        QCOMPARE(h.editor.tools().tool(), Tool::Pencil);
    }

    // The default harness's transparent colour is h.background, given to the right colour by the
    // swatch. With no colour queued, the prompt answers as cancelled: no colour changes, the
    // eraser stays selected and no message is shown.
    void cancelledDialogChangesNothing() {
        EditorHarness h;
        h.editor.chooseTool(Tool::Eraser);
        h.editor.transparentSwatchPressed(MouseButton::Right);
        h.editor.rightColourDoubleClicked();
        QCOMPARE(h.prompts.colourPresets, std::vector<Colour>{h.background});
        QCOMPARE(h.editor.colours().right, h.background);
        QCOMPARE(h.editor.colours().left, colours::black);
        QCOMPARE(h.editor.tools().tool(), Tool::Eraser);
        QVERIFY(h.prompts.messages.empty());
    }

    void readOutShowsTheParts_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("caption");
        // Moving right steps through the hues band by band, so x 2 already lies in the second band
        // with green 26. Moving down blends each hue toward grey, so y 6 lies in the second grey
        // band. Near the bottom row the hue's own part is only slightly above the others.
        QTest::newRow("top left") << QPoint(0, 0) << "R 255 G 0 B 0";
        QTest::newRow("yellow") << QPoint(29, 0) << "R 255 G 255 B 0";
        QTest::newRow("green") << QPoint(60, 5) << "R 0 G 255 B 0";
        QTest::newRow("cyan") << QPoint(87, 0) << "R 0 G 255 B 255";
        QTest::newRow("blue") << QPoint(118, 0) << "R 0 G 0 B 255";
        QTest::newRow("magenta") << QPoint(145, 0) << "R 255 G 0 B 255";
        QTest::newRow("last band") << QPoint(172, 0) << "R 255 G 0 B 26";
        QTest::newRow("second band") << QPoint(2, 0) << "R 255 G 26 B 0";
        QTest::newRow("grey under red") << QPoint(0, 185) << "R 132 G 123 B 123";
        QTest::newRow("grey under green") << QPoint(58, 180) << "R 123 G 132 B 123";
        QTest::newRow("second grey band") << QPoint(0, 6) << "R 251 G 4 B 4";
    }
    void readOutShowsTheParts() {
        QFETCH(QPoint, at);
        EditorHarness h;
        h.editor.spectrumHovered(at);
        QTEST(h.editor.colours().lblRGB, "caption");
    }

    // Counting changes along the top row and the left column gives 60 hue bands across 173 columns
    // and 30 grey bands down 186 rows. The last two columns differ. (1, 5) matching (0, 0) shows
    // that the first band spans at least two columns and six rows.
    void spectrumHasItsBands() {
        const QImage spectrum = palettes::spectrum();
        QCOMPARE(spectrum.size(), QSize(173, 186));
        int hueBands = 1;
        for (int x = 1; x < 173; ++x)
            hueBands += raster::at(spectrum, x, 0) != raster::at(spectrum, x - 1, 0);
        QCOMPARE(hueBands, 60);
        int greyBands = 1;
        for (int y = 1; y < 186; ++y)
            greyBands += raster::at(spectrum, 0, y) != raster::at(spectrum, 0, y - 1);
        QCOMPARE(greyBands, 30);
        QVERIFY(raster::at(spectrum, 171, 0) != raster::at(spectrum, 172, 0));
        QCOMPARE(raster::at(spectrum, 0, 0), raster::at(spectrum, 1, 5));
    }

    // The palette is 128 by 32 pixels: 16 swatches of 16 by 16, numbered left to right and then
    // top to bottom. Each swatch is checked at its top-left and bottom-right pixels against
    // standardColours.
    void standardPaletteCells() {
        const QImage palette = palettes::standard16();
        QCOMPARE(palette.size(), QSize(128, 32));
        for (int number = 0; number < 16; ++number) {
            const QPoint corner(16 * (number % 8), 16 * (number / 8));
            QCOMPARE(raster::at(palette, corner.x(), corner.y()),
                     palettes::standardColours[std::size_t(number)]);
            QCOMPARE(raster::at(palette, corner.x() + 15, corner.y() + 15),
                     palettes::standardColours[std::size_t(number)]);
        }
    }
};

QTEST_GUILESS_MAIN(ColoursTest)
#include "tst_colours.moc"
