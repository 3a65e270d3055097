/*
 * Drives the real MainWindow with mouse and key events, and checks that each reaches the Editor it
 * was built on. The Window fixture holds scripted services, a temporary program folder, the Editor
 * and the form. Its members are built in declaration order, so the folder exists before the editor
 * takes its path, and the editor exists before the form wraps it. Tests that send keys first wait
 * for the window to become active, so the key events reach the form.
 */
#include "EditorHarness.h"
#include "editor/ui/MainWindow.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The main window's wiring: the real MainWindow, driven through its widgets, reaches the editor.
class MainWindowTest : public QObject {
    Q_OBJECT

    struct Window : ScriptedServices {
        // Keep this member order: the editor reads the folder's path and the form takes the
        // editor, both while being constructed.
        QTemporaryDir programFolder;
        Editor editor{services(), EditorHarness::defaultBackground, programFolder.path()};
        MainWindow form{editor};

        // activateWindow only asks for activation. That is why tests that type still wait for
        // qWaitForWindowActive.
        Window() {
            form.show();
            form.startUp({QStringLiteral(" ")});
            form.activateWindow();
        }
        // A missing widget stops the whole run with its name, instead of a later crash on a null
        // pointer.
        template <typename T> T* child(const char* name) {
            T* widget = form.findChild<T*>(QString::fromLatin1(name));
            if (!widget)
                qFatal("no widget %s", name);
            return widget;
        }
    };

private slots:
    // In "Any size" mode the custom selector is enabled. Its double-click opens the size dialog,
    // which the scripted 20x10 answers, and both the label and the work image take that size.
    void customSelectorDoubleClickOpensTheSizeDialog() {
        Window w;
        w.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        auto* optAny = w.child<QRadioButton>("optAny");
        QVERIFY(optAny->isEnabled());
        w.prompts.sizes.push_back(QSize(20, 10));
        QTest::mouseDClick(optAny, Qt::LeftButton);
        QCOMPARE(optAny->text(), QStringLiteral("20x10"));
        QCOMPARE(w.editor.document().workImage.size(), QSize(20, 10));
    }

    // Ctrl+Shift+S must raise exactly one file request, titled as Save As.
    void ctrlShiftSReachesSaveAs() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.prompts.fileRequests.size(), std::size_t(1));
        QCOMPARE(w.prompts.fileRequests[0].title, QStringLiteral("Save as..."));
    }

    // Each tool's key chooses it, from any other tool, and its button's tooltip names the key.
    void toolKeysChooseTheirTools_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keyText");
        const auto row = [](const char* name, int key, Qt::KeyboardModifiers modifiers, Tool tool,
                            const char* button, const char* keyText) {
            QTest::newRow(name) << key << modifiers << tool << QString::fromLatin1(button)
                                << QString::fromLatin1(keyText);
        };
        row("B pencil", Qt::Key_B, {}, Tool::Pencil, "cmdPaint", "B");
        row("E eraser", Qt::Key_E, {}, Tool::Eraser, "cmdErase", "E");
        row("L line", Qt::Key_L, {}, Tool::Line, "cmdLine", "L");
        row("G flood fill", Qt::Key_G, {}, Tool::FloodFill, "cmdFlood", "G");
        row("U rectangle", Qt::Key_U, {}, Tool::Rectangle, "cmdRect", "U");
        row("Shift+U filled rectangle", Qt::Key_U, Qt::ShiftModifier, Tool::FilledRectangle,
            "cmdFillBox", "Shift+U");
        row("O ellipse", Qt::Key_O, {}, Tool::Ellipse, "cmdCircleDraw", "O");
        row("Shift+O filled ellipse", Qt::Key_O, Qt::ShiftModifier, Tool::FilledEllipse,
            "cmdFillCircleDraw", "Shift+O");
        row("T text", Qt::Key_T, {}, Tool::Text, "cmdText", "T");
        row("M area selection", Qt::Key_M, {}, Tool::AreaSelection, "cmdRegion", "M");
        row("I colour picker", Qt::Key_I, {}, Tool::ColourPicker, "cmdPicker", "I");
    }
    void toolKeysChooseTheirTools() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Tool, tool);
        QFETCH(QString, button);
        QFETCH(QString, keyText);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // Starts from a tool other than the one under test, Eraser for the Pencil row, so the key
        // is seen to change the tool.
        w.editor.chooseTool(tool == Tool::Pencil ? Tool::Eraser : Tool::Pencil);
        QTest::keyClick(&w.form, Qt::Key(key), modifiers);
        QCOMPARE(w.editor.tools().tool(), tool);
        // The tooltip must end with the key in brackets, for example "(Shift+U)".
        QVERIFY(w.child<QToolButton>(button.toLatin1().constData())
                    ->toolTip()
                    .endsWith(QStringLiteral("(%1)").arg(keyText)));
    }

    // X swaps the colours, Ctrl+A selects the whole image, an arrow moves the selected block.
    void colourAndSelectionKeysReachTheEditor() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        const ColourState before = w.editor.colours();
        QTest::keyClick(&w.form, Qt::Key_X);
        QCOMPARE(w.editor.colours().left, before.right);
        QCOMPARE(w.editor.colours().right, before.left);

        // Ctrl+A also switches to the area selection tool and selects all 32 x 32 cells.
        QTest::keyClick(&w.form, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.editor.tools().tool(), Tool::AreaSelection);
        QCOMPARE(w.editor.selection().selectedCells(), QRect(0, 0, 32, 32));
        QTest::keyClick(&w.form, Qt::Key_Right); // the whole image has nowhere to go
        QCOMPARE(w.editor.selection().selectedCells(), QRect(0, 0, 32, 32));

        w.editor.cancelSelection();
        // With cells of 10 pixels, a drag from view point (5, 5) to (15, 15) covers cells 0 and 1
        // on each axis, giving the 2 x 2 block.
        w.editor.viewPressed(MouseButton::Left, {}, {5, 5});
        w.editor.viewMoved(MouseButton::Left, {}, {15, 15});
        w.editor.viewReleased(MouseButton::Left, {}, {15, 15});
        QCOMPARE(w.editor.selection().selectedCells(), QRect(0, 0, 2, 2));
        // An arrow moves the block one cell, so x goes from 0 to 1. Shift with an arrow moves it
        // eight cells, so y goes from 0 to 8.
        QTest::keyClick(&w.form, Qt::Key_Right);
        QCOMPARE(w.editor.selection().selectedCells(), QRect(1, 0, 2, 2));
        QTest::keyClick(&w.form, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(w.editor.selection().selectedCells(), QRect(1, 8, 2, 2));
    }

    void paletteClickChangesTheSwatch() {
        Window w;
        const Colour before = w.editor.colours().left;
        auto* palette = w.child<QWidget>("pic16Color");
        // The palette's last cell, whatever colour it holds, is not black.
        const QPoint cell(palette->width() - 4, palette->height() - 4);
        QTest::mouseClick(palette, Qt::LeftButton, {}, cell);
        QVERIFY(w.editor.colours().left != before);
        // The expected swatch is the standard palette raster's pixel at the click point, passed
        // through nudged with the document's transparent colour.
        QCOMPARE(w.editor.colours().left,
                 nudged(raster::at(w.editor.palette().standardPalette, cell.x(), cell.y()),
                        w.editor.document().transparentColor));
    }

    // A press on the view starts a Stroke gesture, and the release ends it, leaving no gesture.
    void pointerPressOnTheViewReachesTheEditor() {
        Window w;
        auto* view = w.child<QWidget>("picContainer");
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(15, 15));
        QVERIFY(std::holds_alternative<gesture::Stroke>(w.editor.tools().gesture()));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(15, 15));
        QVERIFY(std::holds_alternative<gesture::None>(w.editor.tools().gesture()));
    }

    void viewKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cellSize"); // after the key, from Fit at 10
        QTest::addColumn<bool>("fixed");   // a fixed zoom after the key
        QTest::addColumn<bool>("grid");    // the grid shown after the key
        const int ctrl = Qt::ControlModifier;
        // Equal, Plus and Shift+Plus with Ctrl all zoom in from 10 to 12, and Ctrl+- zooms out to
        // 8; each of these fixes the zoom. Ctrl+0 returns to the fitted 10 and unfixes it, and
        // Ctrl+' turns the grid off.
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 12 << true << true;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << 12 << true << true;
        QTest::newRow("Ctrl+Shift++")
            << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 12 << true << true;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << 8 << true << true;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 10 << false << true;
        QTest::newRow("Ctrl+'") << int(Qt::Key_Apostrophe) << ctrl << 10 << false << false;
    }
    // The keys of the view reach the editor from the window.
    void viewKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, cellSize);
        QFETCH(bool, fixed);
        QFETCH(bool, grid);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // Precondition: the default 32x32 image fits at 10 pixels a cell, which every row's
        // expected size counts from.
        QCOMPARE(w.editor.workspace().cellSize, 10);
        QTest::keyClick(&w.form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.editor.workspace().cellSize, cellSize);
        QCOMPARE(w.editor.workspace().fixedCellSize.has_value(), fixed);
        QCOMPARE(w.editor.workspace().viewOptions.grid, grid);
    }

    // A click on the magnified, scrolled view paints the cell drawn under the pointer, and the
    // view shows it there.
    void clickOnTheZoomedViewShowsThePaintedCell() {
        Window w;
        w.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        // A 230 x 230 custom image zoomed in three times no longer fits, so the view is scrolled.
        w.prompts.sizes.push_back(QSize(230, 230));
        w.editor.customSelectorDoubleClicked();
        for (int step = 0; step < 3; ++step)
            w.editor.zoomIn();
        QVERIFY(w.editor.workspace().scroll != QPoint(0, 0));
        auto* view = w.child<QWidget>("picContainer");
        const ViewMapping m = w.editor.workspace().mapping();
        // The target is the cell one step right and down from the cell under view point (218,
        // 214). The click goes to the centre of that cell's visible part, so it lands inside the
        // cell even when the cell is partly scrolled away.
        const QPoint cell = m.cellOf(m.viewPoint(QPoint(218, 214))) + QPoint(1, 1);
        const QPoint at = m.visibleRect(m.viewRect(cell)).center();
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QCOMPARE(raster::at(w.editor.document().workImage, cell.x(), cell.y()),
                 w.editor.colours().left);
        // Grabbing the widget checks what the view actually paints at the click point, not only
        // the document.
        const QImage shown = view->grab().toImage();
        QCOMPARE(Colour::fromQRgb(shown.pixel(at)), w.editor.colours().left);
    }

    void modeChooserReachesTheEditor() {
        Window w;
        auto* modes = w.child<QComboBox>("cbo_mode");
        // setCurrentIndex does not emit activated, so the user's choice is sent by emitting
        // activated(1) directly. Index 1 selects the small-only mode and checks the 16 selector.
        modes->setCurrentIndex(0);
        emit modes->activated(1);
        QCOMPARE(w.editor.document().iconMode, IconMode::SmallOnly);
        QVERIFY(w.child<QRadioButton>("opt16")->isChecked());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
