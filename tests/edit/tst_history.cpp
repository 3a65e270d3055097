/*
 * Tests the editor's undo history. Strokes and menu commands record states of the work image in
 * undoList, undo and redo move between those states, and the undoEnabled and redoEnabled flags
 * follow what is possible. A new stroke after an undo clears the redo list, while a menu command
 * keeps it. A press that records no state still turns redo off, and switching slots starts a fresh
 * history.
 */
#include "EditorHarness.h"

#include <QTest>

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);

// One pencil stroke of one cell, in the left colour.
void draw(EditorHarness& h, int column) {
    // The corner checks treat the image as 10-pixel cells, so column 0 is hit at x 5 and column 1
    // at x 15.
    const int x = column * 10 + 5;
    h.stroke({{x, 5}});
}

// A menu command: it changes the image and records a state without any press in the view.
void mirror(EditorHarness& h) {
    h.editor.flipHorizontal();
}

// Puts both button states into one string, so a single comparison checks them together.
QString buttons(const Editor& e) {
    return QStringLiteral("undo %1, redo %2")
        .arg(e.workspace().history.undoEnabled ? "on" : "off",
             e.workspace().history.redoEnabled ? "on" : "off");
}
} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithOneStateAndBothButtonsOff() {
        EditorHarness h;
        // The initial image counts as one state, so there is nothing to undo yet.
        QCOMPARE(h.editor.workspace().history.undoList.size(), std::size_t(1));
        QCOMPARE(buttons(h.editor), QStringLiteral("undo off, redo off"));
    }

    void stepsBackAndForward() {
        EditorHarness h;
        h.chooseColour(MouseButton::Left, red);
        draw(h, 0);
        draw(h, 1);
        // corner gives rows of the top-left cells, with '#' where the cell has the given colour.
        QCOMPARE(h.corner(3, 1, red), QStringList{"##."});

        h.editor.undo();
        QCOMPARE(h.corner(3, 1, red), QStringList{"#.."});
        QCOMPARE(buttons(h.editor), QStringLiteral("undo on, redo on"));
        h.editor.undo();
        QCOMPARE(h.corner(3, 1, red), QStringList{"..."});
        QCOMPARE(buttons(h.editor), QStringLiteral("undo off, redo on"));
        // The view and the slot follow the work image.
        QCOMPARE(raster::at(h.editor.workspace().view.raster, 5, 5), h.background);
        QCOMPARE(raster::at(h.editor.document().slot(SlotKind::Large).image, 0, 0), h.background);

        h.editor.undo(); // Undo is off: nothing happens
        // undoneCount stays at 2 because the third undo is ignored.
        QCOMPARE(h.editor.workspace().history.undoneCount, 2);

        h.editor.redo();
        QCOMPARE(h.corner(3, 1, red), QStringList{"#.."});
        h.editor.redo();
        QCOMPARE(h.corner(3, 1, red), QStringList{"##."});
        QCOMPARE(buttons(h.editor), QStringLiteral("undo on, redo off"));
        QCOMPARE(raster::at(h.editor.workspace().view.raster, 15, 5), red);
    }

    void strokeAfterUndoDiscardsTheUndone() {
        EditorHarness h;
        draw(h, 0);
        h.editor.undo();
        QCOMPARE(buttons(h.editor), QStringLiteral("undo off, redo on"));

        // The press alone turns redo off, before the stroke is finished; the release records the
        // state and turns undo on.
        h.press(25, 5);
        QCOMPARE(buttons(h.editor), QStringLiteral("undo off, redo off"));
        h.move(25, 5);
        h.release(25, 5);
        QCOMPARE(buttons(h.editor), QStringLiteral("undo on, redo off"));
        QVERIFY(h.editor.workspace().history.redoList.empty());
        QCOMPARE(h.editor.workspace().history.undoneCount, 0);
        // Redo has nothing left to restore: column 0 stays clear and only the new stroke at column
        // 2 is black.
        h.editor.redo();
        QCOMPARE(h.corner(3, 1, colours::black), QStringList{"..#"});
    }

    void commandAfterUndoKeepsTheUndone() {
        EditorHarness h;
        draw(h, 0);
        h.editor.undo();
        // Mirroring records a new state yet leaves the undone drawing on the redo list.
        mirror(h);
        QCOMPARE(buttons(h.editor), QStringLiteral("undo on, redo on"));

        // Redo puts the undone drawing back, without the mirror; Undo returns to the mirror.
        h.editor.redo();
        QCOMPARE(h.corner(2, 1, colours::black), QStringList{"#."});
        h.editor.undo();
        // After this undo, the work image equals the last entry of undoList, which is the mirrored
        // state.
        const QImage mirrored = h.editor.workspace().history.undoList.back();
        QCOMPARE(h.editor.document().workImage, mirrored);
        QCOMPARE(buttons(h.editor), QStringLiteral("undo on, redo on"));
    }

    void pressWithoutStateKeepsRedoOffUntilTheNextState() {
        EditorHarness h;
        draw(h, 0);
        h.editor.undo();
        // The colour picker's press and release record no state, yet redo is turned off and stays
        // off, so the following redo leaves the image blank.
        h.editor.chooseTool(Tool::ColourPicker);
        h.press(5, 5);
        h.release(5, 5);
        QCOMPARE(buttons(h.editor), QStringLiteral("undo off, redo off"));
        h.editor.redo();
        QCOMPARE(h.corner(1, 1, colours::black), QStringList{"."});
    }

    void snapshotsDoNotFollowLaterDrawing() {
        EditorHarness h;
        draw(h, 0);
        // copy() takes the snapshot's pixels as they are now; the stored entry must not change
        // when the work image is drawn on again.
        const QImage recorded = h.editor.workspace().history.undoList.back().copy();
        draw(h, 1);
        QCOMPARE(h.editor.workspace().history.undoList[1], recorded);
    }

    void slotSwitchStartsAFreshHistory() {
        EditorHarness h;
        draw(h, 0);
        draw(h, 1);
        h.editor.undo();
        h.editor.selectSlot(SlotKind::Small);
        QCOMPARE(h.editor.workspace().history.undoList.size(), std::size_t(1));
        QCOMPARE(buttons(h.editor), QStringLiteral("undo off, redo off"));
        // The fresh history's single state is the small slot's 16 by 16 image.
        QCOMPARE(h.editor.workspace().history.undoList.front().size(), QSize(16, 16));
    }
};

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"
