#include "EditorHarness.h"
#include "editor/ui/MainWindow.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

// The main window's wiring: the real MainWindow, driven through its widgets, reaches the editor.
class MainWindowTest : public QObject {
    Q_OBJECT

    struct Window : ScriptedServices {
        QTemporaryDir programFolder;
        Editor editor{services(), EditorHarness::defaultBackground, programFolder.path()};
        MainWindow form{editor};

        Window() {
            form.show();
            form.startUp({QStringLiteral(" ")});
            form.activateWindow();
        }
        template <typename T> T* child(const char* name) {
            T* widget = form.findChild<T*>(QString::fromLatin1(name));
            if (!widget)
                qFatal("no widget %s", name);
            return widget;
        }
    };

private slots:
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

    void ctrlShiftSReachesSaveAs() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.prompts.fileRequests.size(), std::size_t(1));
        QCOMPARE(w.prompts.fileRequests[0].title, QStringLiteral("Save as..."));
    }

    void paletteClickChangesTheSwatch() {
        Window w;
        const Colour before = w.editor.colours().left;
        auto* palette = w.child<QWidget>("pic16Color");
        // The palette's last cell, whatever colour it holds, is not black.
        const QPoint cell(palette->width() - 4, palette->height() - 4);
        QTest::mouseClick(palette, Qt::LeftButton, {}, cell);
        QVERIFY(w.editor.colours().left != before);
        QCOMPARE(w.editor.colours().left,
                 nudged(raster::at(w.editor.palette().standardPalette, cell.x(), cell.y()),
                        w.editor.document().transparentColor));
    }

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
        w.prompts.sizes.push_back(QSize(230, 230));
        w.editor.customSelectorDoubleClicked();
        for (int step = 0; step < 3; ++step)
            w.editor.zoomIn();
        QVERIFY(w.editor.workspace().scroll != QPoint(0, 0));
        auto* view = w.child<QWidget>("picContainer");
        const ViewMapping m = w.editor.workspace().mapping();
        const QPoint cell = m.cellOf(m.viewPoint(QPoint(218, 214))) + QPoint(1, 1);
        const QPoint at = m.visibleRect(m.viewRect(cell)).center();
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QCOMPARE(raster::at(w.editor.document().workImage, cell.x(), cell.y()),
                 w.editor.colours().left);
        const QImage shown = view->grab().toImage();
        QCOMPARE(Colour::fromQRgb(shown.pixel(at)), w.editor.colours().left);
    }

    void modeChooserReachesTheEditor() {
        Window w;
        auto* modes = w.child<QComboBox>("cbo_mode");
        modes->setCurrentIndex(0);
        emit modes->activated(1);
        QCOMPARE(w.editor.document().iconMode, IconMode::SmallOnly);
        QVERIFY(w.child<QRadioButton>("opt16")->isChecked());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
