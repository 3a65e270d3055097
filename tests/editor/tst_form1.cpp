/*
 * Builds the real main window, Form1, around an Editor with scripted services and drives it
 * through its widgets with simulated mouse, key and signal input, checking that each input reaches
 * the editor. Widgets are looked up by object name, and the editor's state is read directly.
 */
#include "EditorHarness.h"
#include "editor/ui/Form1.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

// The main window's wiring: the real Form1, driven through its widgets, reaches the editor.
class Form1Test : public QObject {
    Q_OBJECT

    struct Window : ScriptedServices {
        // Members are built in declaration order: the folder before the editor that takes its
        // path, and the editor before the form that wraps it.
        QTemporaryDir programFolder;
        Editor editor{services(), EditorHarness::defaultBackground, programFolder.path()};
        Form1 form{editor};

        Window() {
            form.show();
            form.startUp({QStringLiteral(" ")});
            // The window is activated so that key clicks reach the form.
            form.activateWindow();
        }
        template <typename T> T* child(const char* name) {
            T* widget = form.findChild<T*>(QString::fromLatin1(name));
            // A missing widget aborts the whole run rather than failing one test.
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
        // The queued 20 x 10 size answers the dialog that the double click opens, and the button's
        // caption then names it.
        QTest::mouseDClick(optAny, Qt::LeftButton);
        QCOMPARE(optAny->text(), QStringLiteral("20x10"));
        QCOMPARE(w.editor.workspace.doc.workImage.size(), QSize(20, 10));
    }

    void ctrlShiftSReachesSaveAs() {
        Window w;
        // The shortcut is sent only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.prompts.fileRequests.size(), std::size_t(1));
        QCOMPARE(w.prompts.fileRequests[0].title, QStringLiteral("Save as..."));
    }

    void paletteClickChangesTheSwatch() {
        Window w;
        const Colour before = w.editor.palette.colours.left;
        auto* palette = w.child<QWidget>("pic16Color");
        // The palette's last cell, whatever colour it holds, is not black.
        const QPoint cell(palette->width() - 4, palette->height() - 4);
        QTest::mouseClick(palette, Qt::LeftButton, {}, cell);
        QVERIFY(w.editor.palette.colours.left != before);
        // The swatch takes the palette pixel under the click, passed through nudged with the
        // document's transparent colour.
        QCOMPARE(w.editor.palette.colours.left,
                 nudged(raster::at(w.editor.palette.pic16Color, cell.x(), cell.y()),
                        w.editor.workspace.doc.transparentColor));
    }

    void pointerPressOnTheViewReachesTheEditor() {
        Window w;
        auto* view = w.child<QWidget>("picContainer");
        // Pointer positions are in the view's own pixels; the press starts a stroke and the
        // release ends it.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(15, 15));
        QVERIFY(w.editor.pointer.gesture.strokeActive);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(15, 15));
        QVERIFY(!w.editor.pointer.gesture.strokeActive);
    }

    void modeChooserReachesTheEditor() {
        Window w;
        auto* modes = w.child<QComboBox>("cbo_mode");
        // The combo box stays at index 0 while activated carries 1, so the mode must come from the
        // signal's argument.
        modes->setCurrentIndex(0);
        emit modes->activated(1);
        QCOMPARE(w.editor.workspace.doc.iconMode, IconMode::SmallOnly);
        QVERIFY(w.child<QRadioButton>("opt16")->isChecked());
    }
};

// Needs a full QApplication, since it shows widgets.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
