/*
 * Drives the editor's pointer handling through EditorHarness presses, moves, releases and hovers,
 * mostly on the Large slot, where each image pixel fills a 10-pixel view cell and grid lines sit
 * at view coordinates that are multiples of 10. The tests check which cell a view coordinate maps
 * to, how the pencil, eraser, flood fill, colour picker, rectangle and area tools paint or read,
 * how many undo states a press leaves, and what the position and colour captions show. Each
 * data-driven slot fetches the columns its _data table adds, and h.corner renders the image's
 * top-left as text with '#' marking the colour it is given.
 */
#include "EditorHarness.h"
#include "tools/PixelTools.h"

#include <QTest>

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);
} // namespace

class PointerTest : public QObject {
    Q_OBJECT
private slots:
    // A click paints the cell under the pointer at once; on a grid line it paints nothing. Either
    // way the release closes the stroke as one state.
    void clickSetsOnePixel_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QStringList>("pixels");
        // (25, 15) falls in column 25 / 10 = 2, row 15 / 10 = 1, so row 1 of the 4 x 3 corner
        // holds '#' at index 2.
        QTest::newRow("inside a cell") << QPoint(25, 15) << QStringList{"....", "..#.", "...."};
        // x = 20 is the grid line between columns 1 and 2, so no cell owns the pointer.
        QTest::newRow("on a grid line") << QPoint(20, 15) << QStringList{"....", "....", "...."};
        QTest::newRow("on a grid crossing")
            << QPoint(20, 10) << QStringList{"....", "....", "...."};
    }
    void clickSetsOnePixel() {
        QFETCH(QPoint, pointer);
        EditorHarness h;
        h.press(pointer.x(), pointer.y());
        h.release(pointer.x(), pointer.y());
        QTEST(h.corner(4, 3, colours::black), "pixels");
        // The count is 2 on every row, the grid-line rows included, so the release records a state
        // even when no pixel changed.
        QCOMPARE(h.editor.workspace().history.undoList.size(), std::size_t(2));
        // The Large slot is refreshed from the stroke at once, so it matches the work image at the
        // painted cell.
        QCOMPARE(h.slotAt(SlotKind::Large, 2, 1), h.pixel(2, 1));
    }

    void strokeJoinsOnFromThePressedCell() {
        EditorHarness h;
        // The press at (15, 15) paints cell 1 of row 1 and the move to (45, 15) reaches cell 4;
        // the cells between are filled too, giving ".####.".
        h.press(15, 15);
        h.move(45, 15);
        h.release(45, 15);
        QCOMPARE(h.corner(6, 2, colours::black), (QStringList{"......", ".####."}));
    }

    // A move paints the cell whose interior holds the pointer; grid lines and the area off the
    // image paint nothing.
    void moveFindsTheCell_data() {
        QTest::addColumn<int>("x");
        // Column is x / 10 for an x strictly inside a cell, so 11, 15 and 19 all give column 1.
        QTest::addColumn<int>("column"); // -1: nothing painted
        QTest::newRow("grid line 10") << 10 << -1;
        QTest::newRow("11") << 11 << 1;
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("grid line 20") << 20 << -1;
        QTest::newRow("first column's left grid line") << 0 << -1;
        // The image is 32 cells of 10 pixels, so 319 is the last view pixel of column 31 and 325
        // is past the image.
        QTest::newRow("last column") << 319 << 31;
        QTest::newRow("right of the image") << 325 << -1;
        QTest::newRow("left of the view") << -5 << -1;
    }
    void moveFindsTheCell() {
        QFETCH(int, x);
        QFETCH(int, column);
        EditorHarness h;
        h.stroke({{x, 15}});
        // 32 rows of 32 dots; the stroke at y = 15 can only paint row 1.
        QStringList expected(32, QString(32, '.'));
        if (column >= 0) {
            expected[1][column] = '#';
            // The whole interior of the cell, and only it, shows the colour in the view.
            const QImage& view = h.editor.workspace().view.raster;
            // Column c's interior runs from view pixel c * 10 + 1 to c * 10 + 9, and row 1's from
            // 11 to 19; these two checks take its corners.
            QCOMPARE(raster::at(view, column * 10 + 1, 11), colours::black);
            QCOMPARE(raster::at(view, column * 10 + 9, 19), colours::black);
            // The cell's left edge at x = c * 10 and the top edge at y = 10 keep the grid colour
            // after painting.
            QCOMPARE(raster::at(view, column * 10, 15), colours::grid);
            QCOMPARE(raster::at(view, column * 10 + 5, 10), colours::grid);
        }
        QCOMPARE(h.corner(32, 32, colours::black), expected);
    }

    void statusShowsTheCell_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("origin") << QPoint(0, 0) << "X= 1, Y= 1";
        QTest::newRow("first interior pixel") << QPoint(1, 1) << "X= 1, Y= 1";
        // A grid pixel is reported with the cell to its left and above, so (10, 10) still reads as
        // the first cell; captions count from 1.
        QTest::newRow("grid pixel counts to the left") << QPoint(10, 10) << "X= 1, Y= 1";
        QTest::newRow("second column") << QPoint(11, 10) << "X= 2, Y= 1";
        // (320, 311) lands on the last grid line and in the last row, and both read as 32.
        QTest::newRow("last grid line") << QPoint(320, 311) << "X= 32, Y= 32";
        // A pointer left of the view reports -1 rather than being clamped to the first column.
        QTest::newRow("left of the view") << QPoint(-15, 5) << "X= -1, Y= 1";
    }
    void statusShowsTheCell() {
        QFETCH(QPoint, pointer);
        EditorHarness h;
        h.hover(pointer.x(), pointer.y());
        QTEST(h.editor.tools().pointerPosition(), "caption");
    }

    void rightButtonMovesOfTheAreaToolLeaveTheStatus() {
        EditorHarness h;
        // Hovering at (55, 55) sets the caption to the sixth cell on both axes; the right-button
        // drag below must leave it there.
        h.hover(55, 55);
        h.editor.chooseTool(Tool::AreaSelection);
        h.press(15, 15, MouseButton::Right);
        h.move(95, 95, MouseButton::Right);
        QCOMPARE(h.editor.tools().pointerPosition(), QStringLiteral("X= 6, Y= 6"));
    }

    void strokeColourFollowsToolAndButton_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<MouseButton>("button");
        QTest::addColumn<bool>("transparent"); // else the button's colour
        QTest::newRow("pencil, left") << Tool::Pencil << MouseButton::Left << false;
        QTest::newRow("pencil, right") << Tool::Pencil << MouseButton::Right << false;
        // The middle button has no colour chosen in this test; it is expected to paint whatever
        // forButton gives for it.
        QTest::newRow("pencil, middle") << Tool::Pencil << MouseButton::Middle << false;
        QTest::newRow("eraser, left") << Tool::Eraser << MouseButton::Left << true;
        QTest::newRow("eraser, right") << Tool::Eraser << MouseButton::Right << true;
    }
    void strokeColourFollowsToolAndButton() {
        QFETCH(Tool, tool);
        QFETCH(MouseButton, button);
        QFETCH(bool, transparent);
        EditorHarness h;
        // A pixel that is not yet transparent, so that the eraser shows.
        h.stroke({{25, 25}});
        h.chooseColour(MouseButton::Left, red);
        h.chooseColour(MouseButton::Right, blue);
        h.editor.chooseTool(tool);
        h.stroke({{25, 25}}, button);
        // The eraser paints the harness background, and the view pixel of the same cell must agree
        // with the image.
        const Colour expected = transparent ? h.background : h.editor.colours().forButton(button);
        QCOMPARE(h.pixel(2, 2), expected);
        QCOMPARE(raster::at(h.editor.workspace().view.raster, 25, 25), expected);
        QVERIFY(h.editor.document().modified);
    }

    // Moves far apart, as a fast hand gives them, still draw a connected line; a move on a grid
    // line in between keeps the cell the line goes on from.
    void fastStrokeIsContinuous_data() {
        QTest::addColumn<std::vector<QPoint>>("moves");
        QTest::addColumn<QStringList>("picture");
        QTest::newRow("three cells apart")
            << std::vector<QPoint>{{15, 15}, {45, 15}, {75, 15}}
            << QStringList{"........", ".#######", "........", "........", "........"};
        QTest::newRow("over a grid line")
            << std::vector<QPoint>{{15, 15}, {40, 15}, {45, 45}}
            << QStringList{"........", ".#......", "..#.....", "...#....", "....#..."};
        QTest::newRow("slow stroke through neighbours")
            << std::vector<QPoint>{{15, 15}, {18, 15}, {25, 15}, {25, 25}, {35, 35}}
            << QStringList{"........", ".##.....", "..#.....", "...#....", "........"};
    }
    void fastStrokeIsContinuous() {
        QFETCH(std::vector<QPoint>, moves);
        EditorHarness h;
        h.stroke(moves);
        QTEST(h.corner(8, 5, colours::black), "picture");
    }

    void strokeReturningFromOffTheImageJoinsUp() {
        EditorHarness h;
        // (305, 15) is cell (30, 1), (400, 15) is off the image and (315, 45) is cell (31, 4); the
        // line must rejoin across rows 1 to 4.
        h.stroke({{305, 15}, {400, 15}, {315, 45}});
        for (int row = 1; row <= 4; ++row)
            QVERIFY(h.pixel(30, row) == colours::black || h.pixel(31, row) == colours::black);
        QCOMPARE(h.pixel(31, 4), colours::black);
    }

    void paintsThePixelUnderThePointerWithoutGrid() {
        EditorHarness h;
        // A 230 x 40 custom image is sized to the view at cellSize 1, so there is no grid.
        h.prompts.sizes.push_back(QSize(230, 40));
        h.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        h.editor.customSelectorDoubleClicked();
        QCOMPARE(h.editor.workspace().cellSize, 1);
        h.chooseColour(MouseButton::Left, red);
        h.stroke({{5, 5}, {9, 5}, {9, 9}});
        // View pixel v shows image pixel v * 230 / 231 (v - 1 here).
        for (const QPoint p : {QPoint(4, 4), QPoint(8, 4), QPoint(8, 8)})
            QCOMPARE(raster::at(h.editor.document().workImage, p.x(), p.y()), red);
        // Pixel (3, 4) lies outside the stroke, so its neighbour stays background.
        QCOMPARE(raster::at(h.editor.document().workImage, 3, 4), h.background);
        // The stroke painted the view exactly as the next repaint shows it.
        const QImage painted = h.editor.workspace().view.raster.copy();
        h.editor.redrawView();
        QCOMPARE(h.editor.workspace().view.raster, painted);

        // The flood fill starts at the same pixel: the red one under (9, 9), not its neighbour.
        h.chooseColour(MouseButton::Left, blue);
        h.editor.chooseTool(Tool::FloodFill);
        h.press(9, 9);
        QCOMPARE(raster::at(h.editor.document().workImage, 8, 8), blue);
        // The fill seeded at (8, 8) recolours only the red pixels joined to it, so (9, 9), which
        // is background, stays as it was.
        QCOMPARE(raster::at(h.editor.document().workImage, 9, 9), h.background);
    }

    void floodFillRecordsEveryPress_data() {
        QTest::addColumn<bool>("fillWithBackground");
        QTest::addColumn<int>("changedPixels");
        // On the blank 32 x 32 image every pixel shares the seed colour, so all 1024 change.
        QTest::newRow("fills the blank image") << false << 32 * 32;
        // Filling with the seed's own colour changes no pixel, yet still records a state and
        // enables Undo.
        QTest::newRow("fill colour equals the seed") << true << 0;
    }
    void floodFillRecordsEveryPress() {
        QFETCH(bool, fillWithBackground);
        EditorHarness h;
        h.chooseColour(MouseButton::Left, fillWithBackground ? h.background : red);
        h.editor.chooseTool(Tool::FloodFill);
        const QImage before = h.editor.document().workImage.copy();
        h.press(55, 55);
        h.release(55, 55);
        int changed = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                changed += raster::at(before, x, y) != h.pixel(x, y);
        QTEST(changed, "changedPixels");
        QCOMPARE(h.editor.workspace().history.undoList.size(), std::size_t(2));
        QVERIFY(h.editor.workspace().history.undoEnabled);
    }

    void pickerTakesTheViewsColour_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<MouseButton>("button");
        QTest::addColumn<Colour>("left");
        QTest::addColumn<Colour>("right");
        QTest::newRow("left button on a cell")
            << QPoint(15, 15) << MouseButton::Left << red << colours::white;
        QTest::newRow("right button on a cell")
            << QPoint(15, 15) << MouseButton::Right << colours::black << red;
        // A grid line holds no cell, so neither colour changes.
        QTest::newRow("grid line")
            << QPoint(10, 15) << MouseButton::Left << colours::black << colours::white;
    }
    void pickerTakesTheViewsColour() {
        QFETCH(QPoint, pointer);
        QFETCH(MouseButton, button);
        EditorHarness h;
        h.chooseColour(MouseButton::Left, red);
        h.stroke({{15, 15}});
        h.chooseColour(MouseButton::Left, colours::black);
        h.editor.chooseTool(Tool::ColourPicker);
        const std::size_t states = h.editor.workspace().history.undoList.size();
        h.press(pointer.x(), pointer.y(), button);
        h.release(pointer.x(), pointer.y(), button);
        QTEST(h.editor.colours().left, "left");
        QTEST(h.editor.colours().right, "right");
        // The picker stays the current tool after a pick and records no undo state.
        QCOMPARE(h.editor.tools().tool(), Tool::ColourPicker);
        QCOMPARE(h.editor.workspace().history.undoList.size(), states);
    }

    void readOutFollowsThePointer() {
        EditorHarness h;
        h.chooseColour(MouseButton::Left, Colour::fromRgb(255, 128, 0));
        h.stroke({{15, 15}});
        h.hover(15, 15);
        // The read-out shows the hovered cell's colour as R, G and B values.
        QCOMPARE(h.editor.colours().lblRGB, QStringLiteral("R 255 G 128 B 0"));
        // The grid keeps the colour last read.
        h.hover(10, 15);
        QCOMPARE(h.editor.colours().lblRGB, QStringLiteral("R 255 G 128 B 0"));
        h.editor.workImageHovered({5, 5});
        // workImageHovered takes an image coordinate; the unpainted pixel (5, 5) reads as 240,
        // 240, 240.
        QCOMPARE(h.editor.colours().lblRGB, QStringLiteral("R 240 G 240 B 240"));
        h.editor.pointerLeftView();
        // Leaving the view clears both captions.
        QCOMPARE(h.editor.colours().lblRGB, QString());
        QCOMPARE(h.editor.tools().pointerPosition(), QString());
    }

    void choosingAToolStartsItAfresh_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<ToolCursor>("cursor");
        // Only the pencil, eraser, flood fill, text, area and picker tools have cursors of their
        // own; the shape tools use the pencil cursor.
        QTest::newRow("pencil") << Tool::Pencil << ToolCursor::Pencil;
        QTest::newRow("eraser") << Tool::Eraser << ToolCursor::Eraser;
        QTest::newRow("line") << Tool::Line << ToolCursor::Pencil;
        QTest::newRow("flood") << Tool::FloodFill << ToolCursor::Flood;
        QTest::newRow("ellipse") << Tool::Ellipse << ToolCursor::Pencil;
        QTest::newRow("filled ellipse") << Tool::FilledEllipse << ToolCursor::Pencil;
        QTest::newRow("rectangle") << Tool::Rectangle << ToolCursor::Pencil;
        QTest::newRow("filled rectangle") << Tool::FilledRectangle << ToolCursor::Pencil;
        QTest::newRow("text") << Tool::Text << ToolCursor::Text;
        QTest::newRow("area") << Tool::AreaSelection << ToolCursor::Select;
        QTest::newRow("picker") << Tool::ColourPicker << ToolCursor::Picker;
    }
    void choosingAToolStartsItAfresh() {
        QFETCH(Tool, tool);
        EditorHarness h;
        // A captured selection of the area tool is dropped by any choice of tool.
        h.editor.chooseTool(Tool::AreaSelection);
        h.stroke({{15, 15}, {45, 45}});
        QCOMPARE(h.editor.selection().stage(), AreaSelection::Stage::Captured);
        h.editor.chooseTool(tool);

        QCOMPARE(h.editor.tools().tool(), tool);
        QTEST(h.editor.tools().cursor(), "cursor");
        // The chosen tool's button is the one drawn white.
        QCOMPARE(h.editor.tools().buttonFaces().white, std::optional<Tool>(tool));
        const QPoint button = toolButtonInfo(tool).topLeftTwips;
        // The marker sits 30 twips above and left of the button's top-left corner.
        QCOMPARE(h.editor.tools().buttonFaces().markerTwips, button - QPoint(30, 30));
        QCOMPARE(h.editor.selection().stage(), AreaSelection::Stage::Armed);
        // Only the area tool marches its outline once armed.
        QCOMPARE(h.editor.selection().marching(), tool == Tool::AreaSelection);
        QVERIFY(!h.editor.selection().outline());
        QVERIFY(h.editor.selection().block().isNull());
    }

    void slotSwitchChoosesTheAreaToolAfresh() {
        EditorHarness h;
        h.editor.chooseTool(Tool::AreaSelection);
        h.stroke({{15, 15}, {45, 45}});
        QCOMPARE(h.editor.selection().stage(), AreaSelection::Stage::Captured);
        // Switching slots chooses the current area tool again, so the captured selection is
        // dropped and the tool re-armed with marching on.
        h.editor.selectSlot(SlotKind::Small);
        QCOMPARE(h.editor.tools().tool(), Tool::AreaSelection);
        QCOMPARE(h.editor.selection().stage(), AreaSelection::Stage::Armed);
        QVERIFY(h.editor.selection().marching());
    }

    // The rectangle after a flood fill paints its outline only.
    void rectangleAfterFloodFillIsAnOutline() {
        EditorHarness h;
        h.chooseColour(MouseButton::Left, red);
        h.editor.chooseTool(Tool::FloodFill);
        h.press(55, 55);
        h.release(55, 55);
        h.chooseColour(MouseButton::Left, blue);
        h.editor.chooseTool(Tool::Rectangle);
        // From cell (0, 0) to cell (4, 3): an outline five cells wide and four tall.
        h.stroke({{5, 5}, {45, 35}});
        // '?' marks any pixel that is not blue; the interior keeps the red fill.
        QCOMPARE(h.corner(6, 5, blue),
                 (QStringList{"#####?", "#???#?", "#???#?", "#####?", "??????"}));
    }
};

QTEST_GUILESS_MAIN(PointerTest)
#include "tst_pointer.moc"
