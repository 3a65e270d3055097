#include "EditorHarness.h"
#include "tools/PixelTools.h"

#include <QTest>

namespace {
const Colour red = Colour::fromRgb(255, 0, 0);
const Colour blue = Colour::fromRgb(0, 0, 255);

using Click = void (Editor::*)();
} // namespace

Q_DECLARE_METATYPE(Click)

class PointerTest : public QObject {
    Q_OBJECT
private slots:
    // A click paints the cell under the pointer at once; on a grid line it paints nothing. Either
    // way the release closes the stroke as one state.
    void clickSetsOnePixel_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QStringList>("pixels");
        QTest::newRow("inside a cell") << QPoint(25, 15) << QStringList{"....", "..#.", "...."};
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
        QCOMPARE(h.editor.workspace.history.undoList.size(), std::size_t(2));
        QCOMPARE(h.slotAt(SlotKind::Large, 2, 1), h.pixel(2, 1));
    }

    void strokeJoinsOnFromThePressedCell() {
        EditorHarness h;
        h.press(15, 15);
        h.move(45, 15);
        h.release(45, 15);
        QCOMPARE(h.corner(6, 2, colours::black), (QStringList{"......", ".####."}));
    }

    // A move paints the cell whose interior holds the pointer; grid lines and the area off the
    // image paint nothing.
    void moveFindsTheCell_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column"); // -1: nothing painted
        QTest::newRow("grid line 10") << 10 << -1;
        QTest::newRow("11") << 11 << 1;
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("grid line 20") << 20 << -1;
        QTest::newRow("first column's left grid line") << 0 << -1;
        QTest::newRow("last column") << 319 << 31;
        QTest::newRow("right of the image") << 325 << -1;
        QTest::newRow("left of the view") << -5 << -1;
    }
    void moveFindsTheCell() {
        QFETCH(int, x);
        QFETCH(int, column);
        EditorHarness h;
        h.stroke({{x, 15}});
        QStringList expected(32, QString(32, '.'));
        if (column >= 0) {
            expected[1][column] = '#';
            // The whole interior of the cell, and only it, shows the colour in the view.
            const QImage& view = h.editor.workspace.view.raster;
            QCOMPARE(raster::at(view, column * 10 + 1, 11), colours::black);
            QCOMPARE(raster::at(view, column * 10 + 9, 19), colours::black);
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
        QTest::newRow("grid pixel counts to the left") << QPoint(10, 10) << "X= 1, Y= 1";
        QTest::newRow("second column") << QPoint(11, 10) << "X= 2, Y= 1";
        QTest::newRow("last grid line") << QPoint(320, 311) << "X= 32, Y= 32";
        QTest::newRow("left of the view") << QPoint(-15, 5) << "X= -1, Y= 1";
    }
    void statusShowsTheCell() {
        QFETCH(QPoint, pointer);
        EditorHarness h;
        h.move(pointer.x(), pointer.y(), 0);
        QTEST(h.editor.pointer.lblMsePos, "caption");
    }

    void rightButtonMovesOfTheAreaToolLeaveTheStatus() {
        EditorHarness h;
        h.move(55, 55, 0);
        h.editor.cmdRegion_Click();
        h.press(15, 15, 2);
        h.move(95, 95, 2);
        QCOMPARE(h.editor.pointer.lblMsePos, QStringLiteral("X= 6, Y= 6"));
    }

    void strokeColourFollowsToolAndButton_data() {
        QTest::addColumn<Click>("tool");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("transparent"); // else the button's colour
        QTest::newRow("pencil, left") << &Editor::cmdPaint_Click << 1 << false;
        QTest::newRow("pencil, right") << &Editor::cmdPaint_Click << 2 << false;
        QTest::newRow("pencil, middle") << &Editor::cmdPaint_Click << 4 << false;
        QTest::newRow("eraser, left") << &Editor::cmdErase_Click << 1 << true;
        QTest::newRow("eraser, right") << &Editor::cmdErase_Click << 2 << true;
    }
    void strokeColourFollowsToolAndButton() {
        QFETCH(Click, tool);
        QFETCH(int, button);
        QFETCH(bool, transparent);
        EditorHarness h;
        h.editor.palette.colours.left = red;
        h.editor.palette.colours.right = blue;
        // A pixel that is not yet transparent, so that the eraser shows.
        raster::set(h.editor.workspace.doc.workImage, 2, 2, colours::black);
        (h.editor.*tool)();
        h.stroke({{25, 25}}, button);
        const Colour expected =
            transparent ? h.background : h.editor.palette.colours.forButton(button);
        QCOMPARE(h.pixel(2, 2), expected);
        QCOMPARE(raster::at(h.editor.workspace.view.raster, 25, 25), expected);
        QVERIFY(h.editor.workspace.doc.modified);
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
        h.stroke({{305, 15}, {400, 15}, {315, 45}});
        for (int row = 1; row <= 4; ++row)
            QVERIFY(h.pixel(30, row) == colours::black || h.pixel(31, row) == colours::black);
        QCOMPARE(h.pixel(31, 4), colours::black);
    }

    void paintsThePixelUnderThePointerWithoutGrid() {
        EditorHarness h;
        h.prompts.sizes.push_back(QSize(230, 40));
        h.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        h.editor.optAnyDoubleClick();
        QCOMPARE(h.editor.workspace.doc.cellSize, 1);
        h.editor.palette.colours.left = red;
        h.stroke({{5, 5}, {9, 5}, {9, 9}});
        // View pixel v shows image pixel v * 230 / 231 (v - 1 here).
        for (const QPoint p : {QPoint(4, 4), QPoint(8, 4), QPoint(8, 8)})
            QCOMPARE(raster::at(h.editor.workspace.doc.workImage, p.x(), p.y()), red);
        QCOMPARE(h.pixel(3, 4), h.background);
        // The stroke painted the view exactly as the next repaint shows it.
        const QImage painted = h.editor.workspace.view.raster.copy();
        h.editor.PaintDown();
        QCOMPARE(h.editor.workspace.view.raster, painted);

        // The flood fill starts at the same pixel: the red one under (9, 9), not its neighbour.
        h.editor.palette.colours.left = blue;
        h.editor.cmdFlood_Click();
        h.press(9, 9);
        QCOMPARE(raster::at(h.editor.workspace.doc.workImage, 8, 8), blue);
        QCOMPARE(h.pixel(9, 9), h.background);
    }

    void floodFillRecordsEveryPress_data() {
        QTest::addColumn<bool>("fillWithBackground");
        QTest::addColumn<int>("changedPixels");
        QTest::newRow("fills the blank image") << false << 32 * 32;
        QTest::newRow("fill colour equals the seed") << true << 0;
    }
    void floodFillRecordsEveryPress() {
        QFETCH(bool, fillWithBackground);
        EditorHarness h;
        h.editor.palette.colours.left = fillWithBackground ? h.background : red;
        h.editor.cmdFlood_Click();
        const QImage before = h.editor.workspace.doc.workImage.copy();
        h.press(55, 55);
        h.release(55, 55);
        int changed = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                changed += raster::pixelAt(before, x, y) != h.argbAt(x, y);
        QTEST(changed, "changedPixels");
        QCOMPARE(h.editor.workspace.history.undoList.size(), std::size_t(2));
        QVERIFY(h.editor.workspace.history.undoEnabled);
        QVERIFY(h.editor.pointer.shapeStyle.workFillSolid);
    }

    void pickerTakesTheViewsColour_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("button");
        QTest::addColumn<Colour>("left");
        QTest::addColumn<Colour>("right");
        QTest::newRow("left button on a cell") << QPoint(15, 15) << 1 << red << colours::white;
        QTest::newRow("right button on a cell") << QPoint(15, 15) << 2 << colours::black << red;
        QTest::newRow("grid line") << QPoint(10, 15) << 1 << colours::black << colours::white;
    }
    void pickerTakesTheViewsColour() {
        QFETCH(QPoint, pointer);
        QFETCH(int, button);
        EditorHarness h;
        h.editor.palette.colours.left = red;
        h.stroke({{15, 15}});
        h.editor.palette.colours.left = colours::black;
        h.editor.cmdPicker_Click();
        const std::size_t states = h.editor.workspace.history.undoList.size();
        h.press(pointer.x(), pointer.y(), button);
        h.release(pointer.x(), pointer.y(), button);
        QTEST(h.editor.palette.colours.left, "left");
        QTEST(h.editor.palette.colours.right, "right");
        QVERIFY(h.editor.pointer.flags.pickerOn);
        QCOMPARE(h.editor.workspace.history.undoList.size(), states);
    }

    void readOutFollowsThePointer() {
        EditorHarness h;
        h.editor.palette.colours.left = Colour::fromRgb(255, 128, 0);
        h.stroke({{15, 15}});
        h.move(15, 15, 0);
        QCOMPARE(h.editor.palette.colours.lblRGB, QStringLiteral("R 255 G 128 B 0"));
        // The grid keeps the colour last read.
        h.move(10, 15, 0);
        QCOMPARE(h.editor.palette.colours.lblRGB, QStringLiteral("R 255 G 128 B 0"));
        h.editor.picReal_MouseMove(0, 0, 5, 5);
        QCOMPARE(h.editor.palette.colours.lblRGB, QStringLiteral("R 240 G 240 B 240"));
        h.editor.Form_MouseMove();
        QCOMPARE(h.editor.palette.colours.lblRGB, QString());
        QCOMPARE(h.editor.pointer.lblMsePos, QString());
    }

    void toolButtonsSetTheirFlags_data() {
        QTest::addColumn<Click>("click");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<ToolCursor>("cursor");
        QTest::addColumn<ToolButton>("white");
        QTest::newRow("pencil") << &Editor::cmdPaint_Click << "paint" << ToolCursor::picPencil
                                << ToolButton::cmdPaint;
        QTest::newRow("eraser") << &Editor::cmdErase_Click << "paint erase" << ToolCursor::picEraser
                                << ToolButton::cmdErase;
        QTest::newRow("line") << &Editor::cmdLine_Click << "line" << ToolCursor::picPencil
                              << ToolButton::cmdLine;
        QTest::newRow("flood") << &Editor::cmdFlood_Click << "flood" << ToolCursor::picFlood
                               << ToolButton::cmdFlood;
        QTest::newRow("ellipse") << &Editor::cmdCircleDraw_Click << "ellipse"
                                 << ToolCursor::picPencil << ToolButton::cmdCircleDraw;
        QTest::newRow("filled ellipse") << &Editor::cmdFillCircleDraw_Click << "filledEllipse"
                                        << ToolCursor::picPencil << ToolButton::cmdFillCircleDraw;
        QTest::newRow("rectangle")
            << &Editor::cmdRect_Click << "rect" << ToolCursor::picPencil << ToolButton::cmdRect;
        QTest::newRow("filled rectangle") << &Editor::cmdFillBox_Click << "filledRect"
                                          << ToolCursor::picPencil << ToolButton::cmdFillBox;
        QTest::newRow("text") << &Editor::cmdText_Click << "text" << ToolCursor::picA
                              << ToolButton::cmdText;
        QTest::newRow("area") << &Editor::cmdRegion_Click << "select armed" << ToolCursor::picSelect
                              << ToolButton::cmdRegion;
        QTest::newRow("picker") << &Editor::cmdPicker_Click << "picker"
                                << ToolCursor::picColorpicker << ToolButton::cmdPicker;
    }
    void toolButtonsSetTheirFlags() {
        QFETCH(Click, click);
        QFETCH(ToolButton, white);
        EditorHarness h;
        // Whatever was going on with the previous tool is dropped.
        h.editor.cmdErase_Click();
        h.editor.pointer.selection.selectionCaptured = true;
        h.editor.pointer.selection.pasteFloating = true;
        h.editor.pointer.overlay.shRect = QRect(10, 10, 20, 20);
        h.editor.pointer.selection.block.picCB = raster::filled({4, 4}, red);
        (h.editor.*click)();

        const ToolFlags& t = h.editor.pointer.flags;
        const SelectionState& s = h.editor.pointer.selection;
        QStringList on;
        const std::pair<bool, const char*> flags[] = {
            {t.paintToolOn, "paint"},
            {t.eraserOn, "erase"},
            {t.lineToolOn, "line"},
            {t.floodToolOn, "flood"},
            {t.ellipseToolOn, "ellipse"},
            {t.filledEllipseToolOn, "filledEllipse"},
            {t.rectToolOn, "rect"},
            {t.filledRectToolOn, "filledRect"},
            {t.textToolOn, "text"},
            {t.selectToolOn, "select"},
            {t.pickerOn, "picker"},
            {s.selectArmed, "armed"},
            {s.selectionCaptured, "captured"},
            {s.pasteFloating, "floating"},
        };
        for (const auto& [set, name] : flags)
            if (set)
                on << QString::fromLatin1(name);
        QTEST(on.join(' '), "flags");
        QTEST(h.editor.pointer.viewCursor, "cursor");
        QCOMPARE(h.editor.pointer.toolButtons.white, std::optional<ToolButton>(white));
        const QPoint button = toolButtonInfo(white).topLeftTwips;
        QCOMPARE(h.editor.pointer.toolButtons.shSelTwips, button - QPoint(30, 30));
        QVERIFY(!h.editor.pointer.overlay.shRect);
        QVERIFY(h.editor.pointer.selection.block.picCB.isNull());
    }

    void slotSwitchChoosesTheAreaToolAfresh() {
        EditorHarness h;
        h.editor.cmdRegion_Click();
        h.editor.pointer.selection.selectArmed = false;
        h.editor.pointer.selection.selectionCaptured = true;
        h.editor.selectSlot(SlotKind::Small);
        QVERIFY(h.editor.pointer.flags.selectToolOn);
        QVERIFY(h.editor.pointer.selection.selectArmed);
        QVERIFY(!h.editor.pointer.selection.selectionCaptured);
        QVERIFY(h.editor.pointer.selection.Timer1Running);
    }

    void outlineAfterFloodFillHasNoFill() {
        EditorHarness h;
        h.editor.cmdFlood_Click();
        h.press(55, 55);
        QVERIFY(h.editor.pointer.shapeStyle.workFillSolid);
        h.editor.cmdRect_Click();
        QVERIFY(!h.editor.pointer.shapeStyle.workFillSolid);
        QCOMPARE(h.editor.pointer.shapeStyle.shape1Kind, ShapeStyle::Rectangle);
    }
};

QTEST_GUILESS_MAIN(PointerTest)
#include "tst_pointer.moc"
