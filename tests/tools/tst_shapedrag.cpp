/*
 * Tests how a pointer drag in view pixels becomes image cells, and how cells map back to view
 * rectangles. dragCells takes a Drag (tool, filled, press point, pointer, square flag) and a
 * ViewMapping, and the tests compare its spans as a text picture over a frame the size of the
 * expected rows. viewRects and viewBounds take spans and a mapping, and must show only the cells
 * that lie on the image, whether or not there is a grid.
 */
#include "tools/ShapeDrag.h"

#include <QTest>
#include <set>

using shapes::Drag;
using shapes::Tool;

namespace {
// The cells of a drag as text over the image cells (0, 0) .. frame: '#' painted, '.' not.
QStringList picture(const shapes::Spans& spans, QSize frame) {
    // A set merges cells that appear in more than one span, and cells outside the frame are simply
    // never printed.
    std::set<std::pair<int, int>> cells;
    for (const shapes::Span& span : spans)
        for (int x = span.left; x <= span.right; ++x)
            cells.insert({x, span.y});
    QStringList rows;
    for (int y = 0; y < frame.height(); ++y) {
        QString row;
        for (int x = 0; x < frame.width(); ++x)
            row += cells.count({x, y}) ? '#' : '.';
        rows << row;
    }
    return rows;
}
// cellSize 10 over an image larger than any drag here.
const ViewMapping grid10{10, {40, 40}};
} // namespace

// Registering Tool lets QTest store it in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Tool)

class ShapeDragTest : public QObject {
    Q_OBJECT
private slots:
    // All with cellSize 10.
    void cellsOfADrag_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("square");
        QTest::addColumn<QStringList>("cells");

        // With cellSize 10, the press falls in cell (1, 1) and the pointer in cell (9, 1), so the
        // line covers cells 1 to 9 of row 1.
        QTest::newRow("line with both ends")
            << Tool::Line << false << QPoint(15, 15) << QPoint(95, 15) << false
            << QStringList{"..........", ".#########"};
        // Both points lie in cell (1, 1), so the click paints just that one cell.
        QTest::newRow("line, a click") << Tool::Line << false << QPoint(15, 15) << QPoint(17, 18)
                                       << false << QStringList{"...", ".#.", "..."};
        // The pointer cell (7, 3) is 6 across and 2 down from the press, so snapping flattens the
        // line onto row 1.
        QTest::newRow("line snapped across")
            << Tool::Line << false << QPoint(15, 15) << QPoint(75, 32) << true
            << QStringList{"........", ".#######", "........"};
        // From cell (4, 4) to the pointer cell (0, 1) is 4 left and 3 up; snapping makes it the
        // diagonal to (0, 0).
        QTest::newRow("line snapped diagonal")
            << Tool::Line << false << QPoint(45, 45) << QPoint(5, 12) << true
            << QStringList{"#....", ".#...", "..#..", "...#.", "....#"};
        QTest::newRow("box from the bottom right")
            << Tool::Box << false << QPoint(45, 35) << QPoint(12, 11) << false
            << QStringList{".....", ".####", ".#..#", ".####"};
        QTest::newRow("filled box in one cell")
            << Tool::Box << true << QPoint(21, 11) << QPoint(29, 19) << false
            << QStringList{"...", "..#", "..."};
        // The cells run from (0, 0) to (2, 4); snapping keeps the longer side of 4, so the square
        // covers cells 0 to 4 both ways.
        QTest::newRow("box snapped to a square")
            << Tool::Box << true << QPoint(5, 5) << QPoint(25, 42) << true
            << QStringList{"#####.", "#####.", "#####.", "#####.", "#####.", "......"};
        // Semi-axes 3 and 2 about cell (10, 10); the drag's direction does not matter.
        const QStringList ellipse{"..............", "..............", "..............",
                                  "..............", "..............", "..............",
                                  "..............", "..............", ".........###..",
                                  "........#####.", ".......#######", "........#####.",
                                  ".........###.."};
        // The press falls in cell (10, 10) and the pointer in cell (13, 12), which gives semi-axes
        // of 3 and 2 about the press cell.
        QTest::newRow("ellipse") << Tool::Ellipse << true << QPoint(105, 105) << QPoint(135, 125)
                                 << false << ellipse;
        QTest::newRow("ellipse dragged up and left")
            << Tool::Ellipse << true << QPoint(105, 105) << QPoint(75, 85) << false << ellipse;
        // The pointer is one cell right of the press and level with it; snapping makes a circle of
        // radius 1, the diamond around cell (2, 2).
        QTest::newRow("ellipse snapped to a circle")
            << Tool::Ellipse << false << QPoint(25, 25) << QPoint(36, 27) << true
            << QStringList{".....", "..#..", ".#.#.", "..#.."};
        // These two rows pin what a drag that is almost a straight line gives: nothing in the
        // frame when dragged down, and a three-cell row when dragged across.
        QTest::newRow("ellipse of a vertical drag")
            << Tool::Ellipse << false << QPoint(25, 25) << QPoint(27, 60) << false
            << QStringList{"...", "...", "..."};
        QTest::newRow("ellipse of a horizontal drag")
            << Tool::Ellipse << false << QPoint(25, 25) << QPoint(40, 27) << false
            << QStringList{".....", ".....", ".###.", "....."};
    }
    void cellsOfADrag() {
        QFETCH(Tool, tool);
        QFETCH(bool, filled);
        QFETCH(QPoint, start);
        QFETCH(QPoint, pointer);
        QFETCH(bool, square);
        QFETCH(QStringList, cells);
        const Drag drag{tool, filled, start, pointer, square};
        // The frame is taken from the expected picture, so any cell outside it is ignored by the
        // comparison.
        const QSize frame(int(cells.front().size()), int(cells.size()));
        QCOMPARE(picture(shapes::dragCells(drag, grid10), frame), cells);
    }

    void viewRectsShowTheCellsOnTheImage_data() {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<QList<QRect>>("rects");
        // A 3 x 2 image; the run covers cells -1 .. 3 of row 1, and row 2 lies off the image.
        QTest::newRow("grid: each cell's interior")
            << 10 << QList<QRect>{QRect(1, 11, 9, 9), QRect(11, 11, 9, 9), QRect(21, 11, 9, 9)};
        // Without a grid the view is 4 x 3 pixels: image column 2 shows on view columns 2 and 3,
        // image row 1 on view row 2.
        QTest::newRow("no grid: the run at once") << 1 << QList<QRect>{QRect(0, 2, 4, 1)};
    }
    void viewRectsShowTheCellsOnTheImage() {
        QFETCH(int, cellSize);
        // Spans are written as {y, left, right}.
        const shapes::Spans spans{{1, -1, 3}, {2, 0, 2}};
        const ViewMapping mapping{cellSize, {3, 2}};
        const std::vector<QRect> rects = shapes::viewRects(spans, mapping);
        QTEST(QList<QRect>(rects.begin(), rects.end()), "rects");
        // A null QRect is the identity for |=, so the loop yields the union of all the rectangles;
        // viewBounds must equal that union.
        QRect bounds;
        for (const QRect& rect : rects)
            bounds |= rect;
        QCOMPARE(shapes::viewBounds(spans, mapping), bounds);
    }
};

QTEST_GUILESS_MAIN(ShapeDragTest)
#include "tst_shapedrag.moc"
