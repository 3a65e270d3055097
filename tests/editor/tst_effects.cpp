/*
 * Exercises the Effects menu commands (flips, turns and the builds between the Small and Large
 * slots) on an Editor held by EditorHarness, whose scripted prompts record each message instead of
 * showing it. Each test starts from a fresh harness, paints or selects a slot, runs commands, then
 * checks the work image, the slot image, the modified flag, the Undo state and the recorded
 * messages. The run helper turns a Command into its editor call, so the data-driven test shares
 * one body across its rows. An empty message list is how a test proves no dialog came up.
 */
#include "EditorHarness.h"
#include "edit/EffectsMenu.h"

#include <QTest>

using effects::Command;

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);

// Build32 fills the Large slot from the Small one and Build16 the reverse; the other cases call
// the editor method of the same name.
void run(Editor& editor, Command command) {
    switch (command) {
    case Command::FlipHorizontal:
        return editor.flipHorizontal();
    case Command::FlipVertical:
        return editor.flipVertical();
    case Command::RotateRight:
        return editor.rotateRight();
    case Command::RotateLeft:
        return editor.rotateLeft();
    case Command::Build32:
        return editor.buildLargeFromSmall();
    case Command::Build16:
        return editor.buildSmallFromLarge();
    }
}

// A red pixel at the top left of the Large image, then `slot` selected afresh: its history
// starts with one state, and Undo is off.
void drawCornerThenSelect(EditorHarness& h, SlotKind slot) {
    h.paintCell({0, 0}, red);
    h.editor.redrawView();
    h.editor.reselectSlot(slot);
}

// The Custom slot at `size`, selected through the size dialog.
void editCustom(EditorHarness& h, QSize size) {
    // The size is queued first because the dialog opened by the double click takes its answer from
    // prompts.sizes.
    h.prompts.sizes.push_back(size);
    h.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
    h.editor.customSelectorDoubleClicked();
}
} // namespace

class EffectsTest : public QObject {
    Q_OBJECT
private slots:
    // Every command of the menu ends the same way: the work image changed, a state recorded
    // (Undo on, and Undo brings the image back), the slot following the work image, and the
    // document modified.
    void eachCommandRecordsAStateAndMarksTheDocument_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<SlotKind>("slot");
        QTest::addColumn<QPoint>("redAt");
        // redAt is where the red top-left pixel of the 32 x 32 image should land: a horizontal
        // flip moves (0, 0) to (31, 0), a vertical flip to (0, 31), a right turn to the top-right
        // corner and a left turn to the bottom-left.
        QTest::newRow("flip horizontally")
            << Command::FlipHorizontal << SlotKind::Large << QPoint(31, 0);
        QTest::newRow("flip vertically")
            << Command::FlipVertical << SlotKind::Large << QPoint(0, 31);
        QTest::newRow("rotate right") << Command::RotateRight << SlotKind::Large << QPoint(31, 0);
        QTest::newRow("rotate left") << Command::RotateLeft << SlotKind::Large << QPoint(0, 31);
        // This row runs with Small selected, so Small is rebuilt from Large and the 32 x 32 corner
        // pixel shrinks into Small's (0, 0).
        QTest::newRow("build 16 from 32") << Command::Build16 << SlotKind::Small << QPoint(0, 0);
    }
    void eachCommandRecordsAStateAndMarksTheDocument() {
        QFETCH(Command, command);
        QFETCH(SlotKind, slot);
        QFETCH(QPoint, redAt);
        EditorHarness h;
        drawCornerThenSelect(h, slot);
        // Saving clears the modified flag, so the check after the command proves that the command
        // set it.
        h.saveAsTemporaryFile();
        const QImage before = h.editor.document().workImage;
        QVERIFY(!h.editor.workspace().history.undoEnabled);

        run(h.editor, command);
        QVERIFY(h.prompts.messages.empty());
        QVERIFY(h.editor.document().modified);
        QVERIFY(h.editor.workspace().history.undoEnabled);
        const Colour atRed = h.pixel(redAt.x(), redAt.y());
        QVERIFY2(atRed.red() > 100 && atRed.green() < 200, "the red corner moved there");
        QCOMPARE(h.editor.document().slot(slot).image, h.editor.document().workImage);
        // View cells are 10 pixels wide on a new document, so adding 5 samples the centre of a
        // cell: (31, 0) is read at (315, 5).
        QCOMPARE(h.viewAt(redAt.x() * 10 + 5, redAt.y() * 10 + 5), atRed);

        // Undo must restore both the work image and the slot it is copied to.
        h.editor.undo();
        QCOMPARE(h.editor.document().workImage, before);
        QCOMPARE(h.editor.document().slot(slot).image, before);
    }

    void buildFillsTheSlotBeingEditedFromTheOther() {
        EditorHarness h;
        h.editor.selectSlot(SlotKind::Small);
        h.chooseColour(MouseButton::Left, red);
        h.editor.chooseTool(Tool::FloodFill);
        // Stroke points are view pixels: (5, 5) is cell (0, 0), and the flood fill from there
        // covers the whole blank 16 x 16 image.
        h.stroke({{5, 5}});
        h.editor.redrawView();
        h.editor.selectSlot(SlotKind::Large);

        h.editor.buildLargeFromSmall();
        QCOMPARE(h.editor.document().workImage, raster::filled({32, 32}, red));
        QCOMPARE(h.editor.document().slot(SlotKind::Large).image, h.editor.document().workImage);
        QCOMPARE(h.editor.document().slot(SlotKind::Small).image, raster::filled({16, 16}, red));
    }

    void buildNeedsASourcePicture_data() {
        QTest::addColumn<QStringList>("commandLine");
        QTest::newRow("plain start-up") << QStringList();
        // Both rows expect the same start, with no file opened and no picture in the Small slot.
        QTest::newRow("nothing on the command line") << QStringList{" "};
    }
    void buildNeedsASourcePicture() {
        QFETCH(QStringList, commandLine);
        EditorHarness h{commandLine};
        const QImage before = h.editor.document().workImage;
        QVERIFY(!h.editor.document().slot(SlotKind::Small).hasPicture);

        h.editor.buildLargeFromSmall();
        // The refusal raises one critical message and changes nothing: not the image, the modified
        // flag or Undo.
        QCOMPARE(h.prompts.texts(), QStringList{"No source icon!"});
        QCOMPARE(h.prompts.messages.front().icon, MessageIcon::Critical);
        QCOMPARE(h.prompts.messages.front().title, applicationTitle);
        QCOMPARE(h.editor.document().workImage, before);
        QVERIFY(!h.editor.document().modified);
        QVERIFY(!h.editor.workspace().history.undoEnabled);

        // Once the Small slot has been selected it holds a picture.
        h.editor.selectSlot(SlotKind::Small);
        h.editor.selectSlot(SlotKind::Large);
        h.editor.buildLargeFromSmall();
        // Still one message, so the second build succeeded without a prompt.
        QCOMPARE(h.prompts.messages.size(), std::size_t(1));
        QVERIFY(h.editor.document().modified);
    }

    void squareCustomImageTurns() {
        EditorHarness h;
        editCustom(h, {48, 48});
        h.paintCell({0, 0}, red);
        h.editor.rotateRight();
        // A right turn carries the top-left cell of the 48 x 48 image to (47, 0).
        QCOMPARE(h.pixel(47, 0), red);
        QVERIFY(h.prompts.messages.empty());
    }

    void customImageThatIsNotSquareRefusesTurnsButFlips() {
        EditorHarness h;
        editCustom(h, {48, 20});
        h.paintCell({0, 0}, red);
        h.editor.reselectSlot(SlotKind::Custom); // the history starts again
        h.saveAsTemporaryFile();
        const QImage before = h.editor.document().workImage;

        // Each turn of the 48 x 20 image is refused with its own message and leaves the document
        // unmodified with Undo off.
        for (const Command turn : {Command::RotateRight, Command::RotateLeft})
            run(h.editor, turn);
        QCOMPARE(h.prompts.texts(), (QStringList{"Icon is not square!", "Icon is not square!"}));
        QCOMPARE(h.editor.document().workImage, before);
        QVERIFY(!h.editor.document().modified);
        QVERIFY(!h.editor.workspace().history.undoEnabled);

        // Flips need no square: the horizontal flip moves (0, 0) to (47, 0), the vertical one then
        // to (47, 19), and neither adds a message.
        h.editor.flipHorizontal();
        QCOMPARE(h.pixel(47, 0), red);
        h.editor.flipVertical();
        QCOMPARE(h.pixel(47, 19), red);
        QCOMPARE(h.prompts.messages.size(), std::size_t(2));
    }

    // The menu's build entries follow the slot being edited; a build whose entry is disabled
    // changes nothing when it is called anyway.
    void menuEnablingAndDisabledBuilds() {
        EditorHarness h;
        drawCornerThenSelect(h, SlotKind::Small);
        h.editor.selectSlot(SlotKind::Large);
        effects::Enabling enabled = h.editor.effectsMenuOpened();
        // With Large selected, only the build into Large, from Small, is offered.
        QVERIFY(enabled.build32 && !enabled.build16);
        const QImage before = h.editor.document().workImage;
        h.editor.buildSmallFromLarge();
        QCOMPARE(h.editor.document().workImage, before);

        editCustom(h, {48, 48});
        enabled = h.editor.effectsMenuOpened();
        // On the Custom slot neither build is offered, and calling one keeps the 48 x 48 image
        // and, unlike the missing-source case, raises no message.
        QVERIFY(!enabled.build32 && !enabled.build16);
        h.editor.buildLargeFromSmall();
        QCOMPARE(h.editor.document().workImage.size(), QSize(48, 48));
        QVERIFY(h.prompts.messages.empty());
    }
};

// Runs without a GUI application, since these tests create no widgets.
QTEST_GUILESS_MAIN(EffectsTest)
#include "tst_effects.moc"
