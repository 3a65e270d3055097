// The area selection and the clipboard commands, driven through the editor's handlers as the
// window drives them: the design layout, the Large slot at cellSize 10.
#include "AsciiPicture.h"
#include "EditorHarness.h"
#include "tools/Block.h"

#include <QBuffer>
#include <QTest>

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);

// Pictures as text: '.' is the transparent colour `key`, '#' black, 'r' red, 'b' blue.
ascii::Legend legendOver(Colour key) {
    return ascii::Legend({{'#', colours::black}, {'r', red}, {'b', blue}, {'k', key}})
        .withTransparent('.');
}

struct Selecting : EditorHarness {
    const PointerTools& pointer = editor.tools();
    const AreaSelection& selection = editor.selection();
    const ascii::Legend legend = legendOver(background);

    // Puts `rows` at the blank work image's top-left, as "Import from image..." does.
    void draw(const QStringList& rows) { importPicture(ascii::picture(rows, legend)); }
    bool captured() const { return selection.stage() == AreaSelection::Stage::Captured; }
    bool armed() const { return selection.stage() == AreaSelection::Stage::Armed; }
    bool floating() const { return selection.stage() == AreaSelection::Stage::Floating; }
    QStringList image(int width, int height) const {
        return ascii::text(editor.document().workImage, legend, QRect(0, 0, width, height));
    }
    int states() const { return int(editor.workspace().history.undoList.size()); }
    // The area tool, and a band from view position `from` to `to`.
    void select(QPoint from, QPoint to) {
        editor.chooseTool(Tool::AreaSelection);
        press(from.x(), from.y());
        move(to.x(), to.y());
        release(to.x(), to.y());
    }
    void paste(const QImage& onClipboard) {
        clipboard.picture = onClipboard;
        editor.fileCommand(FileCommand::Paste);
    }
};
} // namespace

class SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void bandCapturesTheCellsAndMarches() {
        Selecting s;
        s.draw({"r.#", ".b#"});
        QVERIFY(!s.pointer.bandInProgress()); // true from the start
        s.select({25, 25}, {57, 43});
        QCOMPARE(s.selection.outline(), std::optional<QRect>(QRect(20, 20, 40, 30)));
        QCOMPARE(s.selection.selectedCells(), QRect(2, 2, 4, 3));
        QVERIFY(s.captured());
        QVERIFY(!s.armed());
        QCOMPARE(s.selection.block().size(), QSize(4, 3));

        QVERIFY(s.selection.marching());
        const int phase = s.selection.marchPhase();
        s.editor.marchingTick();
        QCOMPARE(s.selection.marchPhase(), 1 - phase);
    }

    void bandWithoutAreaCapturesNothing() {
        Selecting s;
        const int states = s.states();
        s.editor.chooseTool(Tool::AreaSelection);
        s.press(25, 25);
        s.release(25, 25);
        QVERIFY(!s.captured());
        QVERIFY(s.armed());
        QVERIFY(!s.selection.outline());
        // The next band selects as usual.
        s.press(25, 25);
        s.move(45, 45);
        s.release(45, 45);
        QVERIFY(s.captured());
        QCOMPARE(s.states(), states);
    }

    // A block with background pixels moved: the destination shows through them, the source is
    // cleared, and the move is one state: one Undo puts the block back, Redo moves it again.
    void moveShowsTheDestinationThroughAndRecordsOneState() {
        Selecting s;
        s.draw({"r..##.", ".b.##."});
        const int states = s.states();
        s.select({5, 5}, {15, 15});
        QCOMPARE(s.states(), states); // selecting changes nothing

        s.press(5, 5);
        s.move(35, 5);
        QVERIFY(!s.selection.marching()); // the first drag step stops the marching
        QCOMPARE(s.selection.outline(), std::optional<QRect>(QRect(30, 0, 20, 20)));
        QCOMPARE(s.viewAt(35, 5), red); // the block follows the pointer in the view
        QCOMPARE(s.image(6, 2), (QStringList{"r..##.", ".b.##."})); // not yet in the image
        s.release(35, 5);

        QCOMPARE(s.image(6, 2), (QStringList{"...r#.", "...#b."}));
        QCOMPARE(s.states(), states + 1);
        QCOMPARE(s.viewAt(5, 5), s.background);
        QCOMPARE(s.slotAt(SlotKind::Large, 3, 0), red);
        QVERIFY(s.pointer.tool() == Tool::AreaSelection && s.armed());
        QVERIFY(!s.captured());
        QVERIFY(s.editor.document().modified);

        s.editor.undo();
        QCOMPARE(s.image(6, 2), (QStringList{"r..##.", ".b.##."}));
        QCOMPARE(s.viewAt(5, 5), red);
        s.editor.redo();
        QCOMPARE(s.image(6, 2), (QStringList{"...r#.", "...#b."}));
    }

    void pressAndReleaseWithoutMoveStampsTheBlockBack() {
        Selecting s;
        s.draw({"r.", ".b"});
        const int states = s.states();
        s.select({5, 5}, {15, 15});
        s.press(200, 200); // anywhere in the view
        s.release(200, 200);
        QCOMPARE(s.image(2, 2), (QStringList{"r.", ".b"}));
        QCOMPARE(s.states(), states + 1);
        QVERIFY(!s.captured());
        QVERIFY(!s.selection.outline());
    }

    // A right press inside releases the capture; the rectangle stays the source of copy, and
    // the next press and release capture the same cells again.
    void rightPressReleasesTheCapture() {
        Selecting s;
        s.draw({"rb"});
        s.select({5, 5}, {15, 5 + 1});
        QCOMPARE(s.selection.selectedCells(), QRect(0, 0, 2, 1));
        s.press(10, 5, MouseButton::Right);
        QVERIFY(!s.captured());
        QVERIFY(s.selection.outline());
        s.press(100, 100);
        s.release(100, 100);
        QVERIFY(s.captured());
        QCOMPARE(s.selection.selectedCells(), QRect(0, 0, 2, 1));
        QCOMPARE(s.image(2, 1), QStringList{"rb"}); // nothing moved
    }

    // However the pointer left the block on the way, the release places it where it is shown.
    void pastedBlockReleasedOutsideItselfIsPlaced() {
        Selecting s;
        s.paste(ascii::picture({"rr", "rr"}, s.legend));
        QVERIFY(s.floating());
        QCOMPARE(s.selection.outline(), std::optional<QRect>(QRect(0, 0, 20, 20)));
        QCOMPARE(s.viewAt(5, 5), red);

        s.hover(5, 5);
        QCOMPARE(s.pointer.cursor(), ToolCursor::Hand);
        s.press(5, 5);
        s.move(45, 5); // the pointer leaves the block before the block follows it
        QCOMPARE(s.pointer.cursor(), ToolCursor::Pencil);
        s.release(45, 5);
        QCOMPARE(s.image(6, 2), (QStringList{"....rr", "....rr"}));
        QVERIFY(!s.floating());
    }

    // A pasted block dragged with however few pointer moves is in the image after the release:
    // in the slot that the actual-size view and Save show, in one state that Undo and Redo take
    // away and bring back, and still there after another tool is chosen.
    void draggedPasteIsPlaced_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("moves");
        for (int side : {4, 16})
            for (int moves : {1, 5, 20})
                QTest::addRow("%dx%d block, %d moves", side, side, moves) << side << moves;
    }
    void draggedPasteIsPlaced() {
        QFETCH(int, side);
        QFETCH(int, moves);
        Selecting s;
        s.saveAsTemporaryFile();
        s.paste(raster::filled({side, side}, red));
        const int states = s.states();
        const QPoint from(5, 5);
        const QPoint to(5 + 160, 5 + 140); // 16 cells right, 14 down
        s.hover(from.x(), from.y());
        s.press(from.x(), from.y());
        for (int i = 1; i <= moves; ++i) {
            const QPoint at = from + (to - from) * i / moves;
            s.move(at.x(), at.y());
        }
        s.release(to.x(), to.y());

        const QRect placed(16, 14, side, side);
        const auto holdsBlock = [&](const QImage& image) {
            return raster::at(image, placed.left(), placed.top()) == red &&
                   raster::at(image, placed.right(), placed.bottom()) == red &&
                   qAlpha(image.pixel(15, 13)) == 0 && qAlpha(image.pixel(0, 0)) == 0;
        };
        QVERIFY(!s.floating());
        QVERIFY(holdsBlock(s.work()));
        QVERIFY(holdsBlock(s.editor.document().slot(SlotKind::Large).image));
        QVERIFY(s.editor.document().modified);
        QVERIFY(s.editor.workspace().history.undoEnabled);
        QCOMPARE(s.states(), states + 1);

        s.editor.chooseTool(Tool::Pencil);
        QVERIFY(holdsBlock(s.work()));
        s.editor.undo();
        QCOMPARE(s.pixel(placed.left(), placed.top()), s.background);
        s.editor.redo();
        QVERIFY(holdsBlock(s.work()));
        QVERIFY(holdsBlock(s.editor.document().slot(SlotKind::Large).image));
    }

    // Copy and Cut act on a floating paste: copy leaves it floating, cut takes it away; neither
    // changes the image.
    void copyAndCutTakeAFloatingPaste_data() {
        QTest::addColumn<FileCommand>("command");
        QTest::newRow("copy") << FileCommand::Copy;
        QTest::newRow("cut") << FileCommand::Cut;
    }
    void copyAndCutTakeAFloatingPaste() {
        QFETCH(FileCommand, command);
        Selecting s;
        s.draw({"#"});
        s.paste(ascii::picture({"r.", "bb"}, s.legend));
        s.clipboard.picture = {};
        const int states = s.states();
        s.editor.fileCommand(command);
        QVERIFY(s.prompts.messages.empty());
        QCOMPARE(s.clipboard.puts, 1);
        QCOMPARE(
            ascii::text(block::fromClipboard(s.clipboard.picture), s.legend, QRect(0, 0, 2, 2)),
            (QStringList{"r.", "bb"}));
        QCOMPARE(s.floating(), command == FileCommand::Copy);
        QCOMPARE(s.viewAt(5, 5), command == FileCommand::Copy ? red : colours::black);
        QCOMPARE(s.image(2, 2), (QStringList{"#.", ".."}));
        QCOMPARE(s.states(), states);
    }

    // An arrow moves a selected block one cell, Shift eight, each move one state; the block
    // stays selected and stops at the image's edge. A floating paste moves along, unplaced.
    void arrowsMoveTheBlock() {
        Selecting s;
        s.draw({"rb#"});
        s.select({5, 5}, {15, 15}); // "rb" and the blank row under it
        const int states = s.states();
        s.editor.nudgeBlock({1, 0});
        QCOMPARE(s.image(4, 1), QStringList{".rb."}); // the block covers the '#'
        QCOMPARE(s.states(), states + 1);

        QVERIFY(s.captured());
        QCOMPARE(s.selection.outline(), std::optional<QRect>(QRect(10, 0, 20, 20)));
        s.editor.nudgeBlock({0, 8});
        QCOMPARE(s.pixel(1, 8), red);
        s.editor.nudgeBlock({-8, 0}); // past the left edge: nothing moves
        QCOMPARE(s.states(), states + 2);
        s.editor.undo();
        QVERIFY(s.armed()); // the block was taken from the image Undo replaced
        s.editor.undo();
        QCOMPARE(s.image(3, 1), QStringList{"rb#"});

        s.paste(ascii::picture({"bb"}, s.legend));
        s.editor.nudgeBlock({2, 1});
        QVERIFY(s.floating());
        QCOMPARE(s.selection.outline(), std::optional<QRect>(QRect(20, 10, 20, 10)));
        QCOMPARE(s.viewAt(25, 15), blue);
        QCOMPARE(s.viewAt(5, 5), red); // the image shows again where the block was
        s.hover(25, 15);
        s.press(25, 15);
        s.release(25, 15);
        QCOMPARE(s.image(4, 2), (QStringList{"rb#.", "..bb"}));
    }

    // Through the block's transparent pixel the image shows, and the next move gives back what
    // the block covered, also when a drag follows the keys.
    void arrowsKeepWhatTheBlockPassesOver() {
        Selecting s;
        s.draw({"r.#."});
        s.select({5, 5}, {15, 5 + 1}); // "r."
        s.editor.nudgeBlock({1, 0});
        QCOMPARE(s.image(4, 1), QStringList{".r#."});
        s.editor.nudgeBlock({1, 0});
        QCOMPARE(s.image(4, 1), QStringList{"..r."});
        s.editor.nudgeBlock({-1, 0});
        QCOMPARE(s.image(4, 1), QStringList{".r#."});
        s.press(15, 5);
        s.move(35, 5);
        s.release(35, 5);
        QCOMPARE(s.image(4, 1), QStringList{"..#r"});
    }

    void selectAllCapturesTheWholeImage() {
        Selecting s;
        s.draw({"rb"});
        s.editor.selectAll();
        QVERIFY(s.captured());
        QCOMPARE(s.selection.selectedCells(), QRect(0, 0, 32, 32));
        s.editor.deleteSelection();
        QCOMPARE(s.image(2, 1), QStringList{".."});
    }

    // The cells captured are the ones the user sees inside the rectangle, at every cell size.
    void captureAtCellSize3TakesTheCellsShown() {
        Selecting s;
        s.editor.windowResized({800, 420});
        s.prompts.sizes.push_back(QSize(120, 120));
        s.editor.chooseMode(3);
        s.editor.customSelectorDoubleClicked();
        QCOMPARE(s.editor.workspace().cellSize, 3);
        QImage picture = raster::filled({120, 120}, colours::black);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                raster::set(picture, x, y, Colour::fromRgb(x, y, 7));
        s.importPicture(picture);
        const QImage& work = s.work();

        s.select({151, 151}, {310, 313});
        const QRect outline = *s.selection.outline();
        QCOMPARE(s.selection.selectedCells(), QRect(50, 50, 54, 55));
        QCOMPARE(s.selection.block().picCB, work.copy(50, 50, 54, 55));
        // The last cell taken ends inside the rectangle; the next one starts on its edge.
        QCOMPARE(outline.left() + outline.width(), 104 * 3);
    }

    // Copy from the Large slot, paste into the Small one: the same block, transparent pixels
    // included; the clipboard holds them with alpha 0.
    void copyThenPasteRoundTripsTheBlock() {
        Selecting s;
        s.draw({"r.", "#b"});
        s.select({5, 5}, {15, 15});
        const int states = s.states();
        s.editor.fileCommand(FileCommand::Copy);
        QCOMPARE(s.clipboard.puts, 1);
        QCOMPARE(qAlpha(s.clipboard.picture.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(s.clipboard.picture.pixel(0, 1)), 255);
        QCOMPARE(s.states(), states + 1); // copy records the unchanged image
        // The selection stays: Delete right after the copy clears the copied cells.
        QVERIFY(s.captured());
        QCOMPARE(s.selection.selectedCells(), QRect(0, 0, 2, 2));
        s.editor.deleteSelection();
        QCOMPARE(s.image(2, 2), (QStringList{"..", ".."}));
        s.editor.undo();
        s.editor.undo();
        QCOMPARE(s.image(2, 2), (QStringList{"r.", "#b"}));

        s.editor.selectSlot(SlotKind::Small);
        s.editor.fileCommand(FileCommand::Paste);
        QVERIFY(s.floating());
        QCOMPARE(ascii::text(s.selection.block().picCB, s.legend, QRect(0, 0, 2, 2)),
                 (QStringList{"r.", "#b"}));
        s.hover(5, 5);
        s.press(5, 5);
        s.release(5, 5);
        QCOMPARE(s.image(2, 2), (QStringList{"r.", "#b"}));
        QCOMPARE(s.slotAt(SlotKind::Small, 0, 1), colours::black);
    }

    void cutClearsOneCellAndMarksModified() {
        Selecting s;
        s.draw({"rb"});
        s.saveAsTemporaryFile();
        const int states = s.states();
        s.select({15, 5}, {16, 6});
        QCOMPARE(s.selection.selectedCells(), QRect(1, 0, 1, 1));
        s.editor.fileCommand(FileCommand::Cut);
        QCOMPARE(s.image(2, 1), QStringList{"r."});
        QVERIFY(s.editor.document().modified);
        QCOMPARE(s.states(), states + 1);
        QCOMPARE(ascii::text(s.clipboard.picture.convertToFormat(QImage::Format_RGB32), s.legend,
                             QRect(0, 0, 1, 1)),
                 QStringList{"b"});
        QCOMPARE(s.viewAt(15, 5), s.background);
    }

    void guardsSayWhatIsMissing_data() {
        QTest::addColumn<FileCommand>("command");
        QTest::addColumn<QString>("message");
        const QString noSelection = QStringLiteral("No active selection!");
        QTest::newRow("cut") << FileCommand::Cut << noSelection;
        QTest::newRow("copy") << FileCommand::Copy << noSelection;
        QTest::newRow("paste") << FileCommand::Paste << "No valid bitmap";
    }
    void guardsSayWhatIsMissing() {
        QFETCH(FileCommand, command);
        QFETCH(QString, message);
        Selecting s;
        s.draw({"r"});
        // The area tool is armed but nothing is selected, and the clipboard holds no picture.
        s.editor.chooseTool(Tool::AreaSelection);
        const int states = s.states();
        s.editor.fileCommand(command);
        QCOMPARE(s.prompts.texts(), QStringList{message});
        QCOMPARE(s.prompts.messages.front().buttons, MessageButtons::Ok);
        QCOMPARE(s.prompts.messages.front().title, applicationTitle);
        QCOMPARE(s.states(), states);
        QCOMPARE(s.clipboard.puts, 0);
        QCOMPARE(s.image(1, 1), QStringList{"r"});
    }

    // A picture from another program comes encoded: one whose header asks for more than Open
    // would read is refused before it is decoded, and one that cannot be read is reported.
    void pasteChecksEncodedPicturesFirst_data() {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("message"); // empty: pasted
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(raster::filled({3, 2}, Colour::fromRgb(0, 0, 255)).save(&buffer, "PNG"));
        QTest::newRow("a PNG") << png << QString();
        // A GIF's screen and image descriptor that declare 7168 x 4113 pixels and hold none: Open
        // would read it, but a pasted block of it would hold several copies.
        const QByteArray hugeGif = QByteArray::fromHex(
            "474946383961001c1110800000000000ffffff2c00000000001c11100002024c01003b");
        QTest::newRow("a GIF declaring 7168 x 4113")
            << hugeGif
            << "Error # 481 - Invalid picture: the picture is 7168 x 4113 pixels, more than the "
               "11184810 pixels a picture may have"; // a GIF decodes at 8 bytes a pixel
        QTest::newRow("bytes of no picture")
            << QByteArray("not a picture") << "Error # 481 - Invalid picture";
    }
    void pasteChecksEncodedPicturesFirst() {
        QFETCH(QByteArray, encoded);
        QFETCH(QString, message);
        Selecting s;
        s.draw({"r"});
        s.clipboard.encoded = encoded;
        s.editor.fileCommand(FileCommand::Paste);
        if (message.isEmpty()) {
            QVERIFY(s.prompts.messages.empty());
            QVERIFY(s.editor.document().modified);
        } else {
            QCOMPARE(s.prompts.texts(), QStringList{message});
        }
    }

    // A picture put on the clipboard decoded (by this program, say) is held to the same bound.
    void pasteRefusesALargeDecodedPicture() {
        Selecting s;
        s.draw({"r"});
        s.clipboard.picture = QImage(4097, 4096, QImage::Format_ARGB32);
        s.editor.fileCommand(FileCommand::Paste);
        QCOMPARE(s.prompts.texts(),
                 QStringList{"Error # 481 - Invalid picture: the picture is 4097 x 4096 pixels, "
                             "more than the 16777216 pixels a picture may have"});
    }

    void largePasteGoesThroughTheImportWindow_data() {
        QTest::addColumn<SlotKind>("slot");
        QTest::addColumn<QSize>("pasted");
        QTest::addColumn<bool>("importWindow");
        QTest::newRow("40 x 20 into Large") << SlotKind::Large << QSize(40, 20) << true;
        QTest::newRow("32 x 32 into Large") << SlotKind::Large << QSize(32, 32) << false;
        QTest::newRow("17 x 1 into Small") << SlotKind::Small << QSize(17, 1) << true;
        QTest::newRow("16 x 16 into Small") << SlotKind::Small << QSize(16, 16) << false;
        QTest::newRow("Custom takes any size") << SlotKind::Custom << QSize(300, 40) << false;
    }
    void largePasteGoesThroughTheImportWindow() {
        QFETCH(SlotKind, slot);
        QFETCH(QSize, pasted);
        QFETCH(bool, importWindow);
        Selecting s;
        if (slot == SlotKind::Custom)
            s.editor.chooseMode(3);
        else
            s.editor.selectSlot(slot);
        const QImage block = ascii::picture({"b"}, s.legend);
        s.prompts.imports.push_back(ImportResult{{}, block});
        s.paste(raster::filled(pasted, red));

        QCOMPARE(s.prompts.importRequests.size(), std::size_t(importWindow));
        QVERIFY(s.floating());
        if (importWindow) {
            QVERIFY(s.prompts.importRequests.front().clipboardMode);
            QCOMPARE(s.prompts.importRequests.front().target, s.editor.document().slotSize(slot));
            QCOMPARE(s.selection.block().size(), QSize(1, 1));
        } else {
            QCOMPARE(s.selection.block().size(), pasted);
        }
    }

    void closingTheImportWindowPastesNothing() {
        Selecting s;
        s.draw({"r"});
        s.select({5, 5}, {15, 15});
        const QImage before = s.selection.block().picCB;
        s.saveAsTemporaryFile();
        s.paste(raster::filled({40, 20}, red)); // no prepared import: the window is closed
        QCOMPARE(s.prompts.importRequests.size(), std::size_t(1));
        QVERIFY(!s.floating());
        QVERIFY(s.captured());
        QCOMPARE(s.selection.block().picCB, before);
        QVERIFY(!s.editor.document().modified);
    }

    // A pasted pixel keeps its alpha, partial alpha included.
    void pasteReadsAlpha() {
        Selecting s;
        QImage pasted(3, 1, QImage::Format_ARGB32);
        pasted.setPixel(0, 0, qRgba(255, 0, 0, 255));
        pasted.setPixel(1, 0, qRgba(0, 0, 255, 0));
        pasted.setPixel(2, 0, qRgba(0, 0, 0, 128));
        s.paste(pasted);
        const QImage& block = s.selection.block().picCB;
        QCOMPARE(raster::pixelAt(block, 0, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(qAlpha(raster::pixelAt(block, 1, 0)), 0);
        QCOMPARE(raster::pixelAt(block, 2, 0), qRgba(0, 0, 0, 128));
        // The view shows it over the transparent colour.
        const int blended = (240 * 127 + 127) / 255;
        QCOMPARE(s.viewAt(25, 5), Colour::fromRgb(blended, blended, blended));
    }

    void escapeDropsAFloatingPasteAndEndsASelection() {
        Selecting s;
        s.draw({"#"});
        s.paste(ascii::picture({"rr"}, s.legend));
        QCOMPARE(s.viewAt(15, 5), red);
        s.editor.cancelSelection();
        QVERIFY(!s.floating());
        QVERIFY(!s.selection.outline());
        QCOMPARE(s.viewAt(5, 5), colours::black); // the view shows the image again
        QCOMPARE(s.viewAt(15, 5), s.background);
        QCOMPARE(s.image(2, 1), QStringList{"#."});

        s.select({5, 5}, {15, 15});
        s.editor.cancelSelection();
        QVERIFY(!s.captured());
        QVERIFY(s.armed());
        QCOMPARE(s.image(2, 1), QStringList{"#."});
    }

    // Leaving the tool while a paste floats takes the block off the view.
    void toolChangeTakesAFloatingPasteOffTheView() {
        Selecting s;
        s.paste(ascii::picture({"r"}, s.legend));
        s.editor.chooseTool(Tool::Pencil);
        QCOMPARE(s.viewAt(5, 5), s.background);
        QCOMPARE(s.editor.workspace().view.picture.pixel(5, 5), s.background.toQRgb());
    }

    void deleteClearsTheSelectionInOneState() {
        Selecting s;
        s.draw({"rb#"});
        const int states = s.states();
        s.select({5, 5}, {15, 15});
        s.editor.deleteSelection();
        QCOMPARE(s.image(3, 1), QStringList{"..#"});
        QCOMPARE(s.states(), states + 1);
        QCOMPARE(s.clipboard.puts, 0);
        QVERIFY(s.armed());
        // Without a selection Delete does nothing.
        s.editor.deleteSelection();
        QCOMPARE(s.states(), states + 1);
    }
};

QTEST_GUILESS_MAIN(SelectionTest)
#include "tst_selection.moc"
