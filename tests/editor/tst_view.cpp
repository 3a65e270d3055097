/*
 * Tests the editor's expanded view through EditorHarness. Each test builds its own harness, drives
 * the editor through its public calls and reads back the workspace, the document and the view's
 * pixels. Painting changes the work image, so redrawView runs before any check on the view,
 * because those checks read the repainted raster. Dialog answers, such as a custom size, are
 * queued in prompts before the call that opens the dialog.
 */
#include "EditorHarness.h"

#include <QTest>

// The expanded view: fit, the repaint with grid and frame, and switching slots and modes.
class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void startsAtDesignSize() {
        EditorHarness f;
        QCOMPARE(f.editor.workspace().cellSize, 10);
        // At cellSize 10 the 32 cells take 320 pixels, and one more row and column close the grid:
        // 32 × 10 + 1 = 321.
        QCOMPARE(f.editor.workspace().view.raster.size(), QSize(321, 321));
        QCOMPARE(f.editor.workspace().view.position, QPoint(83, 37));
        QCOMPARE(f.editor.workspace().windowLayout.icons.left(), 418);
        QCOMPARE(f.editor.workspace().selectors.selected, SlotKind::Large);
        QCOMPARE(f.editor.document().iconMode, IconMode::Multi);
    }

    void paintDownStretchesCellsUnderTheGrid() {
        EditorHarness f;
        f.paintCell({1, 2}, colours::white);
        f.paintCell({31, 31}, Colour::fromRgb(255, 0, 0));
        f.editor.redrawView();
        // Cell (1, 2) covers view pixels 10..19 x 20..29; its first row and column are grid.
        QCOMPARE(f.viewAt(11, 21), colours::white);
        QCOMPARE(f.viewAt(19, 29), colours::white);
        QCOMPARE(f.viewAt(10, 25), colours::grid);
        QCOMPARE(f.viewAt(15, 20), colours::grid);
        // Column 20 is the left grid line of cell (2, 2), so the painted colour stops at column
        // 19.
        QCOMPARE(f.viewAt(20, 25), colours::grid);
        // Cell (31, 31) covers 310..319; row and column 320 form the closing grid line checked
        // next.
        QCOMPARE(f.viewAt(315, 315), Colour::fromRgb(255, 0, 0));
        QCOMPARE(f.viewAt(320, 320), colours::grid);
        QCOMPARE(f.editor.workspace().workFrameColour, std::optional<Colour>(colours::black));
        // The copy-back: the selected slot holds the work image.
        QCOMPARE(f.slotAt(SlotKind::Large, 1, 2), colours::white);
        // Only the selected Large slot receives the copy, so the Small slot still holds the
        // background.
        QCOMPARE(f.slotAt(SlotKind::Small, 1, 2), EditorHarness::defaultBackground);
    }

    void gridColourIsStickyAfterAnUngriddedRepaint() {
        EditorHarness f;
        // The size is queued before the double-click, which takes it for the Custom slot.
        f.prompts.sizes.push_back(QSize(230, 40));
        f.editor.customSelectorDoubleClicked();
        f.editor.chooseMode(3); // "Any size!" selects the Custom slot
        QCOMPARE(f.editor.workspace().cellSize, 1);
        // At one pixel per cell the raster is the image plus one in each direction: 230 + 1 by 40
        // + 1.
        QCOMPARE(f.editor.workspace().view.raster.size(), QSize(231, 41));
        f.paintCell({0, 0}, colours::alternativeGrid);
        f.editor.redrawView(); // no grid at cellSize 1: the view's (0, 0) shows the pixel
        QCOMPARE(f.viewAt(0, 0), colours::alternativeGrid);
        f.editor.chooseTool(Tool::Pencil); // the view stores its picture

        f.editor.chooseMode(0); // back to the Large slot: the view keeps its stored picture
        QCOMPARE(f.editor.workspace().cellSize, 10);
        // Column 0 is a grid line at cellSize 10, yet the check expects alternativeGrid there, and
        // a white frame rather than the black one of a fresh editor.
        QCOMPARE(f.viewAt(0, 5), colours::alternativeGrid);
        QCOMPARE(f.editor.workspace().workFrameColour, std::optional<Colour>(colours::white));
    }

    void customSlotStartsWithTheNormalGrid() {
        EditorHarness f;
        f.editor.chooseMode(3);
        QCOMPARE(f.editor.workspace().cellSize, 6);
        // 289 = 48 × 6 + 1, the 48 × 48 Custom image at cellSize 6.
        QCOMPARE(f.editor.workspace().view.raster.size(), QSize(289, 289));
        QCOMPARE(f.viewAt(0, 3), colours::grid);
    }

    void modeTableEnablesSelectorsAndSelectsSlot_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<SlotKind>("selected");
        QTest::addColumn<QSize>("work");
        QTest::newRow("32x32") << 0 << false << true << false << SlotKind::Large << QSize(32, 32);
        QTest::newRow("16x16") << 1 << true << false << false << SlotKind::Small << QSize(16, 16);
        QTest::newRow("MultiImage")
            << 2 << true << true << false << SlotKind::Large << QSize(32, 32);
        QTest::newRow("Any size!")
            << 3 << false << false << true << SlotKind::Custom << QSize(48, 48);
    }
    void modeTableEnablesSelectorsAndSelectsSlot() {
        QFETCH(int, index);
        QFETCH(SlotKind, selected);
        EditorHarness f;
        f.editor.chooseMode(1); // start from another mode so every row switches or stays
        f.editor.chooseMode(index);
        QCOMPARE(iconmode::listIndex(f.editor.document().iconMode), index);
        QTEST(f.editor.workspace().enabledSelectors().small, "small");
        QTEST(f.editor.workspace().enabledSelectors().large, "large");
        QTEST(f.editor.workspace().enabledSelectors().custom, "custom");
        QCOMPARE(f.editor.workspace().selectors.selected, selected);
        QTEST(f.editor.document().workImage.size(), "work");
    }

    void switchingSlotsKeepsEdits() {
        EditorHarness f;
        const Colour red = Colour::fromRgb(255, 0, 0);
        const Colour blue = Colour::fromRgb(0, 0, 255);
        f.paintCell({5, 6}, red);
        f.editor.redrawView();
        f.editor.selectSlot(SlotKind::Small);
        // The 16 × 16 Small slot is drawn at cellSize 20, twice the Large slot's 10.
        QCOMPARE(f.editor.workspace().cellSize, 20);
        // Cell (5, 6) was painted in the Large slot, so the Small slot's image still shows the
        // background there.
        QCOMPARE(f.pixel(5, 6), EditorHarness::defaultBackground);
        f.paintCell({1, 1}, blue);
        f.editor.redrawView();
        f.editor.selectSlot(SlotKind::Large);
        QCOMPARE(f.pixel(5, 6), red);
        f.editor.selectSlot(SlotKind::Small);
        QCOMPARE(f.pixel(1, 1), blue);
    }

    void resizingRefitsWithoutTouchingTheImage() {
        EditorHarness f;
        f.paintCell({3, 3}, colours::white);
        f.editor.redrawView();
        f.editor.windowResized({1000, 700});
        // With a 1000-pixel-wide client the icons panel sits at 1000 − 201 − 5 = 794.
        QCOMPARE(f.editor.workspace().windowLayout.icons.left(), 1000 - 201 - 5);
        QCOMPARE(f.editor.workspace().view.position, QPoint(83, 37));
        // The cell size is refitted to the new height: (700 − 52) / 32 = 648 / 32, which integer
        // division makes 20.
        QCOMPARE(f.editor.workspace().cellSize, (700 - 52) / 32);
        QCOMPARE(f.pixel(3, 3), colours::white);
        QCOMPARE(f.editor.document().workImage.size(), QSize(32, 32));
    }

    void customSizeDoubleClick() {
        EditorHarness f;
        f.editor.chooseMode(3);
        f.prompts.sizes.push_back(QSize(20, 10));
        f.editor.customSelectorDoubleClicked();
        QCOMPARE(f.editor.document().customCaption(), QStringLiteral("20x10"));
        QCOMPARE(f.editor.document().workImage.size(), QSize(20, 10));
        QCOMPARE(f.editor.document().slot(SlotKind::Custom).image.size(), QSize(20, 10));
        QCOMPARE(f.editor.workspace().cellSize, 16);
        // Closing the dialog keeps the size and still runs the switch.
        f.paintCell({0, 0}, colours::white);
        f.editor.redrawView();
        f.editor.customSelectorDoubleClicked();
        QCOMPARE(f.editor.document().customCaption(), QStringLiteral("20x10"));
        // The white pixel painted before the second double-click is still there, so a switch
        // without a new size leaves the work image as it was.
        QCOMPARE(f.pixel(0, 0), colours::white);
    }
};

// The guiless main runs the tests under QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(ViewTest)
#include "tst_view.moc"
