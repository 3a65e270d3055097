/*
 * Drives the line, box and ellipse tools through the editor's press, move and release handlers and
 * checks three things: the painted cells, the live preview and the state left after a drag. Pixel
 * positions map to cells by dividing by 10, so (15, 15) is cell (1, 1). The helpers reduce the
 * preview overlay, the work image and the changes between two images to sets of cells or rows of
 * text, which the table-driven tests compare. Each test builds its own EditorHarness, so no state
 * carries from one row to the next.
 */
#include "EditorHarness.h"
#include "tools/ShapeDrag.h"

#include <QTest>
#include <set>

// The line, box and ellipse tools driven through the view's handlers, at the design layout
// (32 x 32 Large slot, cellSize 10). The left colour is black, the right one white, the
// background light grey.
namespace {
using Cells = std::set<std::pair<int, int>>;

// Expands the overlay's horizontal spans into single cells and keeps only those inside the work
// image, so a drag past the view's edge yields the same cells the release can change.
Cells previewCells(const EditorHarness& h) {
    Cells cells;
    const QRect image = h.editor.document().workImage.rect();
    for (const shapes::Span& span : h.editor.tools().overlay().previewCells)
        for (int x = span.left; x <= span.right; ++x)
            if (image.contains(x, span.y))
                cells.insert({x, span.y});
    return cells;
}

// Walks the size of `after` and reads `before` at the same coordinates, so both images must have
// the same size.
Cells changedCells(const QImage& before, const QImage& after) {
    Cells cells;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (raster::at(before, x, y) != raster::at(after, x, y))
                cells.insert({x, y});
    return cells;
}

// The work image's pixels in `frame` as text: '#' black, 'o' white, '.' the background.
QStringList pixels(const EditorHarness& h, const QRect& frame) {
    QStringList rows;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        QString row;
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const Colour c = h.pixel(x, y);
            // Any colour other than the three named ones becomes '?', so a stray colour shows up
            // in the row text instead of passing as background.
            row += c == colours::black   ? '#'
                   : c == colours::white ? 'o'
                   : c == h.background   ? '.'
                                         : '?';
        }
        rows << row;
    }
    return rows;
}

bool shapeDragged(const EditorHarness& h) {
    // The drag exists only while the tool's gesture holds a ShapeDrag; the checks after release,
    // or after a command, rely on it being gone.
    return std::holds_alternative<gesture::ShapeDrag>(h.editor.tools().gesture());
}

// The table's buttons as numbers, as a mouse event's: 1 left, 2 right, 3 both.
MouseButton button(int code) {
    return code == 1 ? MouseButton::Left : code == 2 ? MouseButton::Right : MouseButton::None;
}
Qt::KeyboardModifiers modifiers(int shift) {
    // A non-zero table value turns into Shift, and zero means no modifier.
    return shift ? Qt::ShiftModifier : Qt::NoModifier;
}
} // namespace

class ShapeGesturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawsTheShape_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QStringList>("picture");

        // (15, 15) and (95, 15) are cells (1, 1) and (9, 1), which gives the nine black cells in
        // row 1.
        QTest::newRow("line, both ends")
            << Tool::Line << QPoint(15, 15) << QPoint(95, 15) << QRect(0, 0, 11, 3)
            << QStringList{"...........", ".#########.", "..........."};
        QTest::newRow("line, a click") << Tool::Line << QPoint(15, 15) << QPoint(15, 15)
                                       << QRect(0, 0, 3, 3) << QStringList{"...", ".#.", "..."};
        // From cell (3, 2) back to cell (0, 0): the same line is drawn whichever end the drag
        // starts at.
        QTest::newRow("line, up and left")
            << Tool::Line << QPoint(35, 25) << QPoint(5, 5) << QRect(0, 0, 4, 3)
            << QStringList{"#...", ".##.", "...#"};
        const QStringList box{"......", ".####.", ".#..#.", ".####.", "......"};
        // (15, 15) to (45, 35) spans cells (1, 1) to (4, 3). The next rows drag the other corners
        // and must give the same outline.
        QTest::newRow("box, from the top left")
            << Tool::Rectangle << QPoint(15, 15) << QPoint(45, 35) << QRect(0, 0, 6, 5) << box;
        QTest::newRow("box, from the bottom right")
            << Tool::Rectangle << QPoint(45, 35) << QPoint(15, 15) << QRect(0, 0, 6, 5) << box;
        QTest::newRow("box, from the bottom left")
            << Tool::Rectangle << QPoint(15, 35) << QPoint(45, 15) << QRect(0, 0, 6, 5) << box;
        QTest::newRow("filled box, from the top right")
            << Tool::FilledRectangle << QPoint(45, 15) << QPoint(15, 35) << QRect(0, 0, 6, 5)
            << QStringList{"......", ".####.", ".####.", ".####.", "......"};
        // Both points fall in cell (2, 2), so the box shrinks to that one cell.
        QTest::newRow("filled box in one cell")
            << Tool::FilledRectangle << QPoint(21, 21) << QPoint(28, 29) << QRect(0, 0, 4, 4)
            << QStringList{"....", "....", "..#.", "...."};
        // Centred on (10, 10), semi-axes 3 across and 2 down, inside 7..13 x 8..12.
        const QRect around(6, 7, 9, 7);
        const QStringList outline{".........", "...###...", "..#...#..", ".#.....#.",
                                  "..#...#..", "...###...", "........."};
        const QStringList filled{".........", "...###...", "..#####..", ".#######.",
                                 "..#####..", "...###...", "........."};
        // (105, 105) is cell (10, 10), the centre; (135, 125) is cell (13, 12), which sets
        // semi-axes 3 and 2. Dragging the other way to (75, 85) gives the same offsets, so the
        // outline matches.
        QTest::newRow("ellipse, down and right")
            << Tool::Ellipse << QPoint(105, 105) << QPoint(135, 125) << around << outline;
        QTest::newRow("ellipse, up and left")
            << Tool::Ellipse << QPoint(105, 105) << QPoint(75, 85) << around << outline;
        QTest::newRow("ellipse, up and right")
            << Tool::Ellipse << QPoint(105, 105) << QPoint(135, 85) << around << outline;
        QTest::newRow("filled ellipse, down and left")
            << Tool::FilledEllipse << QPoint(105, 105) << QPoint(75, 125) << around << filled;
    }
    void drawsTheShape() {
        QFETCH(Tool, tool);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, frame);
        EditorHarness h;
        h.editor.chooseTool(tool);
        h.stroke({from, to});
        // QTEST compares against this row's "picture" column.
        QTEST(pixels(h, frame), "picture");
        QVERIFY(h.editor.document().modified);
        // The history starts with one entry, so a single shape adds exactly one.
        QCOMPARE(h.editor.workspace().history.undoList.size(), std::size_t(2));
        // After release the Large slot holds the same image as the work image.
        QCOMPARE(h.editor.document().slot(SlotKind::Large).image, h.editor.document().workImage);
        QVERIFY(h.editor.tools().overlay().previewCells.empty());
        QVERIFY(!shapeDragged(h));
    }

    // During the drag the overlay shows exactly the cells the release paints, in the colour of
    // the held buttons, and leaves the view's pixels alone.
    void previewShowsTheReleasedCells_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("held");   // the buttons held while moving
        QTest::addColumn<int>("button"); // the button released
        QTest::addColumn<Colour>("previewColour");
        QTest::addColumn<Colour>("drawnColour");

        const struct {
            const char* name;
            Tool click;
        } tools[] = {{"line", Tool::Line},
                     {"box", Tool::Rectangle},
                     {"filled box", Tool::FilledRectangle},
                     {"ellipse", Tool::Ellipse},
                     {"filled ellipse", Tool::FilledEllipse}};
        const Colour left = colours::black;
        const Colour right = colours::white;
        // Pressed at (155, 155), the middle of cell (15, 15).
        for (const auto& t : tools) {
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(t.name, what)));
            };
            // The press is at (155, 155), cell (15, 15); (237, 201) is cell (23, 20).
            row("down right, left button")
                << t.click << QPoint(237, 201) << 0 << 1 << 1 << left << left;
            row("up left, right button")
                << t.click << QPoint(62, 99) << 0 << 2 << 2 << right << right;
            // The press and release use the left button but both are held while moving: the
            // preview is expected in the right colour, while the release paints in the left
            // colour.
            row("down left, both buttons")
                << t.click << QPoint(97, 288) << 0 << 3 << 1 << right << left;
            // x = 330 lies past the 32-cell view, so part of the preview is clipped by
            // previewCells.
            row("up right, off the view")
                << t.click << QPoint(330, -20) << 0 << 1 << 1 << left << left;
            row("up right, Shift") << t.click << QPoint(215, 66) << 1 << 1 << 1 << left << left;
        }
    }
    void previewShowsTheReleasedCells() {
        QFETCH(Tool, tool);
        QFETCH(QPoint, to);
        QFETCH(int, shift);
        QFETCH(int, held);
        QFETCH(int, button);
        QFETCH(Colour, previewColour);
        QFETCH(Colour, drawnColour);
        EditorHarness h;
        h.editor.chooseTool(tool);
        const QImage before = h.editor.document().workImage.copy();
        const QImage view = h.editor.workspace().view.raster.copy();

        // The press uses the released button, and the move uses the held buttons, so the "both
        // buttons" rows differ between the two calls.
        h.editor.viewPressed(::button(button), modifiers(shift), {155, 155});
        h.editor.viewMoved(::button(held), modifiers(shift), to);
        const Cells preview = previewCells(h);
        QVERIFY(!preview.empty());
        QCOMPARE(h.editor.tools().overlay().previewColour, previewColour);
        // The preview lives only in the overlay. Neither the view's raster nor the work image may
        // change until release.
        QCOMPARE(h.editor.workspace().view.raster, view);
        QCOMPARE(h.editor.document().workImage, before);

        h.editor.viewReleased(::button(button), modifiers(shift), to);
        // The released cells must match the preview exactly, which shows the preview predicts the
        // result cell for cell.
        QCOMPARE(changedCells(before, h.editor.document().workImage), preview);
        for (const auto& [x, y] : preview)
            QCOMPARE(h.pixel(x, y), drawnColour);
        QVERIFY(h.editor.tools().overlay().previewCells.empty());
    }

    // A drag narrower than one cell: no ellipse, no state, no message, nothing modified.
    void zeroWidthEllipseDrawsNothing() {
        EditorHarness h;
        h.editor.chooseTool(Tool::FilledEllipse);
        const QImage before = h.editor.document().workImage.copy();
        // (105, 105) and (108, 160) are both in column 10, so the ellipse has zero width and no
        // preview appears.
        h.press(105, 105);
        h.move(108, 160);
        QVERIFY(h.editor.tools().overlay().previewCells.empty());
        h.release(108, 160);
        QCOMPARE(h.editor.document().workImage, before);
        // Only the starting entry remains, so nothing was recorded.
        QCOMPARE(h.editor.workspace().history.undoList.size(), std::size_t(1));
        QVERIFY(!h.editor.document().modified);
        QVERIFY(h.prompts.messages.empty());
        QVERIFY(!shapeDragged(h));
        QVERIFY(h.editor.tools().overlay().previewCells.empty());
    }

    void shiftSnaps_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("picture");
        // Pressed at (15, 15), in cell (1, 1).
        QTest::newRow("line to 45 degrees")
            << Tool::Line << QPoint(55, 45)
            << QStringList{"......", ".#....", "..#...", "...#..", "....#.", ".....#"};
        // The drag to cell (5, 2) is only one row off, so Shift keeps the line level in row 1.
        QTest::newRow("line across")
            << Tool::Line << QPoint(55, 23)
            << QStringList{"......", ".#####", "......", "......", "......", "......"};
        // The drag to cell (4, 2) is 4 by 2; Shift makes it a 4 by 4 square.
        QTest::newRow("square") << Tool::FilledRectangle << QPoint(45, 25)
                                << QStringList{"......", ".####.", ".####.",
                                               ".####.", ".####.", "......"};
        // Pressed at (25, 25), cell (2, 2): a circle of radius 2.
        QTest::newRow("circle") << Tool::Ellipse << QPoint(45, 30)
                                << QStringList{".###..", "#...#.", "#...#.",
                                               "#...#.", ".###..", "......"};
    }
    void shiftSnaps() {
        QFETCH(Tool, tool);
        QFETCH(QPoint, to);
        EditorHarness h;
        h.editor.chooseTool(tool);
        // The ellipse starts in cell (2, 2) so that its left edge reaches column 0 rather than
        // falling outside the image.
        const QPoint from = tool == Tool::Ellipse ? QPoint(25, 25) : QPoint(15, 15);
        h.editor.viewPressed(MouseButton::Left, Qt::ShiftModifier, from);
        h.editor.viewMoved(MouseButton::Left, Qt::ShiftModifier, to);
        h.editor.viewReleased(MouseButton::Left, Qt::ShiftModifier, to);
        QTEST(pixels(h, QRect(0, 0, 6, 6)), "picture");
    }

    // A move redraws the overlay only where the old and the new preview lie.
    void moveRedrawsOnlyTheOldAndNewPreview() {
        EditorHarness h;
        h.editor.chooseTool(Tool::FilledRectangle);
        h.press(15, 15);
        h.move(35, 25);
        std::vector<Changes> published;
        // The connection is made after the first move, so only the second move's Changes is
        // captured.
        QObject::connect(&h.editor, &Editor::changed,
                         [&](const Changes& changes) { published.push_back(changes); });
        // The move goes from cell (3, 2) to cell (2, 4). Together the two previews cover columns
        // 1..3 and rows 1..4, and the expected overlayRect is that area.
        h.move(25, 45);
        QCOMPARE(published.size(), std::size_t(1));
        const Changes changes = published.front();
        QVERIFY(changes.has(Change::Overlay));
        // A preview update must not report pixel changes.
        QVERIFY(!changes.has(Change::Pixels));
        // Cells (1, 1) .. (3, 2) before, (1, 1) .. (2, 4) now.
        QCOMPARE(changes.overlayRect, QRect(QPoint(11, 11), QPoint(39, 49)));
    }

    // The drag lives from the press to the release. A command in between ends it, and its
    // release then draws nothing.
    void dragLivesFromPressToRelease() {
        EditorHarness h;
        h.editor.chooseTool(Tool::Line);
        h.press(15, 15);
        QVERIFY(shapeDragged(h));
        // Choosing a tool, even the same one, counts as a command that ends the drag.
        h.editor.chooseTool(Tool::Line);
        QVERIFY(!shapeDragged(h));
        const QImage before = h.editor.document().workImage.copy();
        // With the drag gone, the release finds no gesture and leaves the image alone.
        h.release(95, 15);
        QCOMPARE(h.editor.document().workImage, before);
    }
};

// QTEST_MAIN creates a GUI application object, which the editor's image and view code runs under.
QTEST_MAIN(ShapeGesturesTest)
#include "tst_shapegestures.moc"
