/*
 * Tests the cell geometry of lines, boxes and ellipses, the snapping of a drag's end point, and
 * painting spans onto an image. Shapes come back as spans, each a row y with an inclusive run
 * left..right. The helpers expand spans into a set of (x, y) cells and draw them as text over a
 * frame. Fixed pictures pin small cases, and an exhaustive sweep checks properties that every
 * ellipse must have. paintSpans is checked to clip spans to the image and to report only the
 * pixels it wrote.
 */
#include "model/Raster.h"
#include "tools/Shapes.h"

#include <QTest>
#include <set>

using shapes::Spans;

namespace {
using Cells = std::set<std::pair<int, int>>; // (x, y)

// Cells listed in two spans count once, and a span with left greater than right adds nothing; the
// sweep therefore checks reversed spans separately.
Cells cellsOf(const Spans& spans) {
    Cells cells;
    for (const shapes::Span& span : spans)
        for (int x = span.left; x <= span.right; ++x)
            cells.insert({x, span.y});
    return cells;
}

// The cells as text over the rectangle `frame`: '#' for a cell of the shape, '.' for none.
QStringList picture(const Spans& spans, const QRect& frame) {
    const Cells cells = cellsOf(spans);
    QStringList rows;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        QString row;
        for (int x = frame.left(); x <= frame.right(); ++x)
            row += cells.count({x, y}) ? '#' : '.';
        rows << row;
    }
    return rows;
}

// The picture of an ellipse centred in its own box.
QStringList ellipsePicture(int width, int height, bool filled) {
    // The centre rounds down, so an odd size draws like the even size below it. For width 6 the
    // centre is 3 and the frame is 7 columns, 0 to 6; for width 5 the centre is 2 and the frame is
    // 5 columns, the same as width 4.
    const QPoint centre(width / 2, height / 2);
    return picture(shapes::ellipseCells(centre, width, height, filled),
                   QRect(0, 0, width / 2 * 2 + 1, height / 2 * 2 + 1));
}

// Searches from any one cell across all eight neighbours; the set is connected when the search
// reaches every cell, and an empty set counts as connected.
bool eightConnected(const Cells& cells) {
    if (cells.empty())
        return true;
    Cells reached{*cells.begin()};
    std::vector<std::pair<int, int>> todo{*cells.begin()};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (cells.count({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second)
                    todo.push_back({x + dx, y + dy});
    }
    return reached.size() == cells.size();
}
} // namespace

class ShapesTest : public QObject {
    Q_OBJECT
private slots:
    void lineIncludesBothEnds_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("cells");

        // The press at view (15, 15) and the release at (95, 15) with cellSize 10.
        QTest::newRow("across") << QPoint(1, 1) << QPoint(9, 1)
                                << QStringList{"..........", ".#########", ".........."};
        QTest::newRow("one point")
            << QPoint(2, 1) << QPoint(2, 1) << QStringList{"....", "..#.", "...."};
        // Seven columns over three rows split 2, 3, 2; reversing the ends must give the same
        // cells.
        QTest::newRow("shallow") << QPoint(0, 0) << QPoint(6, 2)
                                 << QStringList{"##.....", "..###..", ".....##"};
        QTest::newRow("shallow, backwards")
            << QPoint(6, 2) << QPoint(0, 0) << QStringList{"##.....", "..###..", ".....##"};
        QTest::newRow("steep, up and left")
            << QPoint(2, 4) << QPoint(0, 0) << QStringList{"#..", "#..", ".#.", ".#.", "..#"};
        QTest::newRow("diagonal") << QPoint(0, 3) << QPoint(3, 0)
                                  << QStringList{"...#", "..#.", ".#..", "#..."};
    }
    void lineIncludesBothEnds() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, cells);
        const QRect frame(0, 0, int(cells.front().size()), int(cells.size()));
        QCOMPARE(picture(shapes::lineCells(from, to), frame), cells);
    }

    void boxFromEitherCorner_data() {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("cells");

        const QStringList outline{"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"};
        const QStringList solid{"......", ".####.", ".####.", ".####.", ".####.", "......"};
        QTest::newRow("outline, top left first")
            << QPoint(1, 1) << QPoint(4, 4) << false << outline;
        QTest::newRow("outline, bottom right first")
            << QPoint(4, 4) << QPoint(1, 1) << false << outline;
        QTest::newRow("outline, bottom left first")
            << QPoint(1, 4) << QPoint(4, 1) << false << outline;
        QTest::newRow("filled, top right first") << QPoint(4, 1) << QPoint(1, 4) << true << solid;
        QTest::newRow("filled, bottom right first")
            << QPoint(4, 4) << QPoint(1, 1) << true << solid;
        QTest::newRow("filled, both corners in one cell")
            << QPoint(2, 3) << QPoint(2, 3) << true << QStringList{"...", "...", "...", "..#"};
        QTest::newRow("outline, both corners in one cell")
            << QPoint(2, 3) << QPoint(2, 3) << false << QStringList{"...", "...", "...", "..#"};
        // In a box two cells wide every cell lies on an edge, so the outline looks the same as the
        // filled box.
        QTest::newRow("outline two wide has no inside")
            << QPoint(1, 0) << QPoint(2, 3) << false << QStringList{".##", ".##", ".##", ".##"};
        QTest::newRow("outline of one row")
            << QPoint(3, 1) << QPoint(0, 1) << false << QStringList{"....", "####", "...."};
    }
    void boxFromEitherCorner() {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(bool, filled);
        QFETCH(QStringList, cells);
        const QRect frame(0, 0, int(cells.front().size()), int(cells.size()));
        QCOMPARE(picture(shapes::boxCells(a, b, filled), frame), cells);
    }

    void ellipsePictures_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("cells");

        // Dragged from view (105, 105) to (135, 125) with cellSize 10: semi-axes 3 and 2.
        QTest::newRow("3 by 2") << 6 << 4 << false
                                << QStringList{"..###..", ".#...#.", "#.....#", ".#...#.",
                                               "..###.."};
        QTest::newRow("3 by 2, filled")
            << 6 << 4 << true << QStringList{"..###..", ".#####.", "#######", ".#####.", "..###.."};
        // Half-integer semi-axes end on the inner cell: 2 by 1.5 stays 5 by 3.
        QTest::newRow("2 by 1.5") << 4 << 3 << false << QStringList{".###.", "#...#", ".###."};
        QTest::newRow("circle of radius 4")
            << 8 << 8 << false
            << QStringList{"...###...", ".##...##.", ".#.....#.", "#.......#", "#.......#",
                           "#.......#", ".#.....#.", ".##...##.", "...###..."};
        QTest::newRow("circle of radius 4.5")
            << 9 << 9 << true
            << QStringList{"..#####..", ".#######.", "#########", "#########", "#########",
                           "#########", "#########", ".#######.", "..#####.."};
        QTest::newRow("flat, 10 by 1.5")
            << 21 << 3 << false
            << QStringList{".###################.", "#...................#",
                           ".###################."};
        QTest::newRow("radius 1") << 2 << 2 << false << QStringList{".#.", "#.#", ".#."};
        QTest::newRow("radius 0.5") << 1 << 1 << false << QStringList{"#"};
        // With no height the ellipse flattens to a row across the full width, 2 * 2 + 1 = 5 cells;
        // the odd width 5 gives the same row.
        QTest::newRow("no height") << 4 << 0 << false << QStringList{"#####"};
        QTest::newRow("no height, odd") << 5 << 0 << true << QStringList{"#####"};
        QTest::newRow("no width") << 0 << 2 << false << QStringList{"#", "#", "#"};
    }
    void ellipsePictures() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, filled);
        QTEST(ellipsePicture(width, height, filled), "cells");
    }

    // Every size up to 40 by 40 against what an ellipse must be: inside its box and touching all
    // four sides, symmetric in both axes (circles also across the diagonal), the outline a closed
    // 8-connected border of the filled shape, and the filled rows without gaps.
    void ellipsesKeepTheirShapeAtEverySize() {
        const QPoint c(50, 60);
        for (int w = 0; w <= 40; ++w) {
            for (int h = 0; h <= 40; ++h) {
                const QString size = QStringLiteral("%1 x %2").arg(w).arg(h);
                const Cells solid = cellsOf(shapes::ellipseCells(c, w, h, true));
                const Cells outline = cellsOf(shapes::ellipseCells(c, w, h, false));
                // The expected box is inclusive, running from centre - size / 2 to centre + size /
                // 2 on each axis.
                const QRect box(QPoint(c.x() - w / 2, c.y() - h / 2),
                                QPoint(c.x() + w / 2, c.y() + h / 2));
                QVERIFY2(shapes::bounds(shapes::ellipseCells(c, w, h, true)) == box,
                         qPrintable(size));
                QVERIFY2(shapes::bounds(shapes::ellipseCells(c, w, h, false)) == box,
                         qPrintable(size));
                QVERIFY2(eightConnected(outline), qPrintable(size));
                for (const auto& [x, y] : solid) {
                    // These are the mirror positions across the centre column and the centre row.
                    const int mx = 2 * c.x() - x;
                    const int my = 2 * c.y() - y;
                    QVERIFY2(solid.count({mx, y}) && solid.count({x, my}), qPrintable(size));
                    // For a circle, swapping the x and y offsets from the centre must land on
                    // another cell of the shape.
                    if (w == h)
                        QVERIFY2(solid.count({c.x() + y - c.y(), c.y() + x - c.x()}),
                                 qPrintable(size));
                    // A filled cell is on the border when any of its four direct neighbours is
                    // missing. The outline must hold exactly those cells, while the loop at 395
                    // makes sure it holds nothing outside the filled shape.
                    const bool border = !solid.count({x - 1, y}) || !solid.count({x + 1, y}) ||
                                        !solid.count({x, y - 1}) || !solid.count({x, y + 1});
                    QVERIFY2(outline.count({x, y}) == (border ? 1u : 0u), qPrintable(size));
                }
                for (const auto& cell : outline)
                    QVERIFY2(solid.count(cell), qPrintable(size));
                // Checks that no span is reversed, since cellsOf would silently drop such a span.
                for (const shapes::Span& span : shapes::ellipseCells(c, w, h, true))
                    QVERIFY2(span.left <= span.right, qPrintable(size));
            }
        }
    }

    void ellipseFarLargerThanAnyImage() {
        const Spans spans = shapes::ellipseCells({0, 0}, 100000, 7, false);
        // The horizontal reach is expected to stop at 16383 either side instead of 50000, while
        // the vertical one stays at 7 / 2 = 3.
        QCOMPARE(shapes::bounds(spans), QRect(QPoint(-16383, -3), QPoint(16383, 3)));
    }

    void paintWritesOnlyTheCellsOnTheImage() {
        const Colour paper = colours::white;
        const Colour ink = Colour::fromRgb(200, 10, 10);
        QImage image = raster::filled({5, 4}, paper);
        // The outline covers columns -2 to 2 and rows 1 to 6. On a 5 x 4 image only the top edge's
        // columns 0 to 2 and the right edge at x = 2 in rows 2 and 3 land, which gives the changed
        // rectangle (0, 1) to (2, 3).
        const QRect changed =
            shapes::paintSpans(image, shapes::boxCells({-2, 1}, {2, 6}, false), ink.toQRgb());
        QCOMPARE(changed, QRect(QPoint(0, 1), QPoint(2, 3)));
        QStringList rows;
        for (int y = 0; y < image.height(); ++y) {
            QString row;
            for (int x = 0; x < image.width(); ++x)
                row += raster::at(image, x, y) == ink ? '#' : '.';
            rows << row;
        }
        QCOMPARE(rows, (QStringList{".....", "###..", "..#..", "..#.."}));
        // The whole line lies right of the 5-wide image, so nothing is painted and the rectangle
        // is empty.
        QCOMPARE(shapes::paintSpans(image, shapes::lineCells({6, 0}, {9, 3}), ink.toQRgb()),
                 QRect());
    }

    void snapTo45Degrees_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("snapped");
        // From (10, 10).
        QTest::newRow("nearly across") << QPoint(20, 13) << QPoint(20, 10);
        QTest::newRow("nearly across, leftwards") << QPoint(0, 8) << QPoint(0, 10);
        QTest::newRow("nearly down") << QPoint(12, 0) << QPoint(10, 0);
        // The expected diagonals sit at the mean of the two offsets, rounded away from zero: (10 +
        // 5) / 2 = 7.5 becomes 8 here, and (6 + 7) / 2 = 6.5 becomes 7 in the next row.
        QTest::newRow("nearly diagonal") << QPoint(20, 15) << QPoint(18, 18);
        QTest::newRow("diagonal up and left") << QPoint(4, 3) << QPoint(3, 3);
        QTest::newRow("exact diagonal") << QPoint(6, 14) << QPoint(6, 14);
        QTest::newRow("no drag") << QPoint(10, 10) << QPoint(10, 10);
    }
    void snapTo45Degrees() {
        QFETCH(QPoint, to);
        QTEST(shapes::snapTo45Degrees({10, 10}, to), "snapped");
    }

    void snapToSquare_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("snapped");
        // From (10, 10): the longer side wins, towards the pointer.
        QTest::newRow("wide") << QPoint(16, 12) << QPoint(16, 16);
        QTest::newRow("tall, up and left") << QPoint(8, 3) << QPoint(3, 3);
        // The pointer is 4 right and 2 up, so the side of 4 wins and y moves 4 upwards, to 6.
        QTest::newRow("up and right") << QPoint(14, 8) << QPoint(14, 6);
        // With no vertical offset to take a sign from, the square extends downwards.
        QTest::newRow("on the row") << QPoint(5, 10) << QPoint(5, 15);
    }
    void snapToSquare() {
        QFETCH(QPoint, to);
        QTEST(shapes::snapToSquare({10, 10}, to), "snapped");
    }
};

QTEST_GUILESS_MAIN(ShapesTest)
#include "tst_shapes.moc"
