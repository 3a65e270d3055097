#include "EditorHarness.h"
#include "tools/ShapeDrag.h"

#include <QTest>
#include <set>

// The line, box and ellipse tools driven through the view's handlers, at the design layout
// (32 x 32 Large slot, cellSize 10). The left colour is black, the right one white, the
// background light grey.
namespace {
using Click = void (Editor::*)();
using Cells = std::set<std::pair<int, int>>;

Cells previewCells(const EditorHarness& h) {
    Cells cells;
    const QRect image = h.editor.workspace.doc.workImage.rect();
    for (const shapes::Span& span : h.editor.pointer.overlay.previewCells)
        for (int x = span.left; x <= span.right; ++x)
            if (image.contains(x, span.y))
                cells.insert({x, span.y});
    return cells;
}

Cells changedCells(const QImage& before, const QImage& after) {
    Cells cells;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (raster::pixelAt(before, x, y) != raster::pixelAt(after, x, y))
                cells.insert({x, y});
    return cells;
}

// The work image's pixels in `frame` as text: '#' black, 'o' white, '.' the background.
QStringList imagePixels(const EditorHarness& h, const QRect& frame) {
    QStringList rows;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        QString row;
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const Colour c = h.pixel(x, y);
            row += c == colours::black   ? '#'
                   : c == colours::white ? 'o'
                   : c == h.background   ? '.'
                                         : '?';
        }
        rows << row;
    }
    return rows;
}

bool anyDragActive(const GestureState& g) {
    return g.lineDragActive || g.boxDragActive || g.ellipseDragActive;
}
} // namespace

Q_DECLARE_METATYPE(Click)

class ShapeGesturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawsTheShape_data() {
        QTest::addColumn<Click>("tool");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QStringList>("picture");

        QTest::newRow("line, both ends")
            << &Editor::cmdLine_Click << QPoint(15, 15) << QPoint(95, 15) << QRect(0, 0, 11, 3)
            << QStringList{"...........", ".#########.", "..........."};
        QTest::newRow("line, a click") << &Editor::cmdLine_Click << QPoint(15, 15) << QPoint(15, 15)
                                       << QRect(0, 0, 3, 3) << QStringList{"...", ".#.", "..."};
        QTest::newRow("line, up and left")
            << &Editor::cmdLine_Click << QPoint(35, 25) << QPoint(5, 5) << QRect(0, 0, 4, 3)
            << QStringList{"#...", ".##.", "...#"};
        const QStringList box{"......", ".####.", ".#..#.", ".####.", "......"};
        QTest::newRow("box, from the top left") << &Editor::cmdRect_Click << QPoint(15, 15)
                                                << QPoint(45, 35) << QRect(0, 0, 6, 5) << box;
        QTest::newRow("box, from the bottom right") << &Editor::cmdRect_Click << QPoint(45, 35)
                                                    << QPoint(15, 15) << QRect(0, 0, 6, 5) << box;
        QTest::newRow("box, from the bottom left") << &Editor::cmdRect_Click << QPoint(15, 35)
                                                   << QPoint(45, 15) << QRect(0, 0, 6, 5) << box;
        QTest::newRow("filled box, from the top right")
            << &Editor::cmdFillBox_Click << QPoint(45, 15) << QPoint(15, 35) << QRect(0, 0, 6, 5)
            << QStringList{"......", ".####.", ".####.", ".####.", "......"};
        QTest::newRow("filled box in one cell")
            << &Editor::cmdFillBox_Click << QPoint(21, 21) << QPoint(28, 29) << QRect(0, 0, 4, 4)
            << QStringList{"....", "....", "..#.", "...."};
        // Centred on (10, 10), semi-axes 3 across and 2 down, inside 7..13 x 8..12.
        const QRect around(6, 7, 9, 7);
        const QStringList outline{".........", "...###...", "..#...#..", ".#.....#.",
                                  "..#...#..", "...###...", "........."};
        const QStringList filled{".........", "...###...", "..#####..", ".#######.",
                                 "..#####..", "...###...", "........."};
        QTest::newRow("ellipse, down and right") << &Editor::cmdCircleDraw_Click << QPoint(105, 105)
                                                 << QPoint(135, 125) << around << outline;
        QTest::newRow("ellipse, up and left") << &Editor::cmdCircleDraw_Click << QPoint(105, 105)
                                              << QPoint(75, 85) << around << outline;
        QTest::newRow("ellipse, up and right") << &Editor::cmdCircleDraw_Click << QPoint(105, 105)
                                               << QPoint(135, 85) << around << outline;
        QTest::newRow("filled ellipse, down and left")
            << &Editor::cmdFillCircleDraw_Click << QPoint(105, 105) << QPoint(75, 125) << around
            << filled;
    }
    void drawsTheShape() {
        QFETCH(Click, tool);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, frame);
        EditorHarness h;
        (h.editor.*tool)();
        h.stroke({from, to});
        QTEST(imagePixels(h, frame), "picture");
        QVERIFY(h.editor.workspace.doc.modified);
        QCOMPARE(h.editor.workspace.history.undoList.size(), std::size_t(2));
        QCOMPARE(h.editor.workspace.doc.slot(SlotKind::Large).image,
                 h.editor.workspace.doc.workImage);
        QVERIFY(h.editor.pointer.overlay.previewCells.empty());
        QVERIFY(!anyDragActive(h.editor.pointer.gesture));
    }

    // During the drag the overlay shows exactly the cells the release paints, in the colour of
    // the held buttons, and leaves the view's pixels alone.
    void previewShowsTheReleasedCells_data() {
        QTest::addColumn<Click>("tool");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("held");   // the buttons held while moving
        QTest::addColumn<int>("button"); // the button released
        QTest::addColumn<Colour>("previewColour");
        QTest::addColumn<Colour>("drawnColour");

        const struct {
            const char* name;
            Click click;
        } tools[] = {{"line", &Editor::cmdLine_Click},
                     {"box", &Editor::cmdRect_Click},
                     {"filled box", &Editor::cmdFillBox_Click},
                     {"ellipse", &Editor::cmdCircleDraw_Click},
                     {"filled ellipse", &Editor::cmdFillCircleDraw_Click}};
        const Colour left = colours::black;
        const Colour right = colours::white;
        // Pressed at (155, 155), the middle of cell (15, 15).
        for (const auto& t : tools) {
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(t.name, what)));
            };
            row("down right, left button")
                << t.click << QPoint(237, 201) << 0 << 1 << 1 << left << left;
            row("up left, right button")
                << t.click << QPoint(62, 99) << 0 << 2 << 2 << right << right;
            row("down left, both buttons")
                << t.click << QPoint(97, 288) << 0 << 3 << 1 << right << left;
            row("up right, off the view")
                << t.click << QPoint(330, -20) << 0 << 1 << 1 << left << left;
            row("up right, Shift") << t.click << QPoint(215, 66) << 1 << 1 << 1 << left << left;
        }
    }
    void previewShowsTheReleasedCells() {
        QFETCH(Click, tool);
        QFETCH(QPoint, to);
        QFETCH(int, shift);
        QFETCH(int, held);
        QFETCH(int, button);
        QFETCH(Colour, previewColour);
        QFETCH(Colour, drawnColour);
        EditorHarness h;
        (h.editor.*tool)();
        const QImage before = h.editor.workspace.doc.workImage.copy();
        const QImage view = h.editor.workspace.view.raster.copy();

        h.editor.picContainer_MouseDown(button, shift, 155, 155);
        h.editor.picContainer_MouseMove(held, shift, to.x(), to.y());
        const Cells preview = previewCells(h);
        QVERIFY(!preview.empty());
        QCOMPARE(h.editor.pointer.overlay.previewColour, previewColour);
        QCOMPARE(h.editor.workspace.view.raster, view);
        QCOMPARE(h.editor.workspace.doc.workImage, before);

        h.editor.picContainer_MouseUp(button, shift, to.x(), to.y());
        QCOMPARE(changedCells(before, h.editor.workspace.doc.workImage), preview);
        for (const auto& [x, y] : preview)
            QCOMPARE(h.pixel(x, y), drawnColour);
        QVERIFY(h.editor.pointer.overlay.previewCells.empty());
    }

    void previewGeometry_data() {
        QTest::addColumn<Click>("tool");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("shape1");
        // Pressed at (105, 105); the ellipse's box is centred there in every direction.
        QTest::newRow("ellipse, down right")
            << &Editor::cmdCircleDraw_Click << QPoint(135, 125) << QRect(75, 85, 60, 40);
        QTest::newRow("ellipse, up left")
            << &Editor::cmdCircleDraw_Click << QPoint(75, 85) << QRect(75, 85, 60, 40);
        QTest::newRow("ellipse, down left")
            << &Editor::cmdFillCircleDraw_Click << QPoint(75, 125) << QRect(75, 85, 60, 40);
        QTest::newRow("box, up left")
            << &Editor::cmdRect_Click << QPoint(75, 85) << QRect(75, 85, 30, 20);
        QTest::newRow("box, down right")
            << &Editor::cmdFillBox_Click << QPoint(135, 125) << QRect(105, 105, 30, 20);
    }
    void previewGeometry() {
        QFETCH(Click, tool);
        QFETCH(QPoint, to);
        EditorHarness h;
        (h.editor.*tool)();
        h.press(105, 105);
        QVERIFY(!h.editor.pointer.overlay.Shape1);
        h.move(to.x(), to.y());
        QVERIFY(h.editor.pointer.overlay.Shape1);
        QTEST(*h.editor.pointer.overlay.Shape1, "shape1");
        h.release(to.x(), to.y());
        QVERIFY(!h.editor.pointer.overlay.Shape1);
    }

    void linePreviewFollowsThePointer() {
        EditorHarness h;
        h.editor.cmdLine_Click();
        h.press(15, 15);
        h.move(95, 22);
        QCOMPARE(h.editor.pointer.overlay.Line2, std::optional<QLine>(QLine(15, 15, 95, 22)));
        h.release(95, 22);
        QVERIFY(!h.editor.pointer.overlay.Line2);
    }

    // A drag narrower than one cell: no ellipse, no state, no message; the document still
    // counts as modified.
    void zeroWidthEllipseDrawsNothing() {
        EditorHarness h;
        h.editor.cmdFillCircleDraw_Click();
        const QImage before = h.editor.workspace.doc.workImage.copy();
        h.press(105, 105);
        h.move(108, 160);
        QVERIFY(h.editor.pointer.overlay.previewCells.empty());
        h.release(108, 160);
        QCOMPARE(h.editor.workspace.doc.workImage, before);
        QCOMPARE(h.editor.workspace.history.undoList.size(), std::size_t(1));
        QVERIFY(h.editor.workspace.doc.modified);
        QVERIFY(h.prompts.messages.empty());
        QVERIFY(!h.editor.pointer.gesture.ellipseDragActive);
        QVERIFY(h.editor.pointer.overlay.previewCells.empty());
    }

    void shiftSnaps_data() {
        QTest::addColumn<Click>("tool");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("picture");
        // Pressed at (15, 15), in cell (1, 1).
        QTest::newRow("line to 45 degrees")
            << &Editor::cmdLine_Click << QPoint(55, 45)
            << QStringList{"......", ".#....", "..#...", "...#..", "....#.", ".....#"};
        QTest::newRow("line across")
            << &Editor::cmdLine_Click << QPoint(55, 23)
            << QStringList{"......", ".#####", "......", "......", "......", "......"};
        QTest::newRow("square") << &Editor::cmdFillBox_Click << QPoint(45, 25)
                                << QStringList{"......", ".####.", ".####.",
                                               ".####.", ".####.", "......"};
        // Pressed at (25, 25), cell (2, 2): a circle of radius 2.
        QTest::newRow("circle") << &Editor::cmdCircleDraw_Click << QPoint(45, 30)
                                << QStringList{".###..", "#...#.", "#...#.",
                                               "#...#.", ".###..", "......"};
    }
    void shiftSnaps() {
        QFETCH(Click, tool);
        QFETCH(QPoint, to);
        EditorHarness h;
        (h.editor.*tool)();
        const QPoint from = tool == &Editor::cmdCircleDraw_Click ? QPoint(25, 25) : QPoint(15, 15);
        h.editor.picContainer_MouseDown(1, 1, from.x(), from.y());
        h.editor.picContainer_MouseMove(1, 1, to.x(), to.y());
        h.editor.picContainer_MouseUp(1, 1, to.x(), to.y());
        QTEST(imagePixels(h, QRect(0, 0, 6, 6)), "picture");
    }

    // A move redraws the overlay only where the old and the new preview lie.
    void moveRedrawsOnlyTheOldAndNewPreview() {
        EditorHarness h;
        h.editor.cmdFillBox_Click();
        h.press(15, 15);
        h.move(35, 25);
        std::vector<Changes> published;
        QObject::connect(&h.editor, &Editor::changed,
                         [&](const Changes& changes) { published.push_back(changes); });
        h.move(25, 45);
        QCOMPARE(published.size(), std::size_t(1));
        const Changes changes = published.front();
        QVERIFY(changes.has(Change::Overlay));
        QVERIFY(!changes.has(Change::Pixels));
        // Cells (1, 1) .. (3, 2) before, (1, 1) .. (2, 4) now.
        QCOMPARE(changes.overlayRect, QRect(QPoint(11, 11), QPoint(39, 49)));
    }

    // The drag flags live from the press to the release: the tool reset leaves them. A command
    // in between ends the drag, and its release then draws nothing.
    void dragLivesFromPressToRelease() {
        EditorHarness h;
        h.editor.cmdLine_Click();
        h.press(15, 15);
        QVERIFY(h.editor.pointer.gesture.lineDragActive);
        h.editor.pointer.ResetTools();
        QVERIFY(h.editor.pointer.gesture.lineDragActive);
        h.editor.cmdLine_Click();
        QVERIFY(!h.editor.pointer.gesture.lineDragActive);
        const QImage before = h.editor.workspace.doc.workImage.copy();
        h.release(95, 15);
        QCOMPARE(h.editor.workspace.doc.workImage, before);
    }
};

QTEST_MAIN(ShapeGesturesTest)
#include "tst_shapegestures.moc"
