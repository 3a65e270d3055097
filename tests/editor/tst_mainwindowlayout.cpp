/*
 * Checks that the picReal raster, together with its frame, either lies wholly inside the client
 * area and clear of every control or is wholly out of sight. The cases vary the window size and
 * the custom image size. It also checks that customPreview shrinks large custom images, keeping
 * their shape, to fit its room. The controls are the status bar, the top-level group boxes, and
 * the visible direct children of the central widget other than picReal and labels.
 */
#include "EditorHarness.h"

#include "editor/RasterPlaces.h"
#include "editor/ui/MainWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

Q_DECLARE_METATYPE(rasterplaces::Preview)

// The rasters that are not controls stay out of the controls' way at every window size.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    static QRect inWindow(const QWidget* widget, const QWidget* window) {
        // Maps a widget's rectangle into window coordinates, so rectangles from different parents
        // can be compared.
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    }

private slots:
    void workImageKeepsClearOfTheControls_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("custom"); // the Custom slot's size, selected in "Any size!"
        QTest::addColumn<bool>("shown");   // picReal in sight, below the controls
        QTest::newRow("800x600") << QSize(800, 600) << QSize() << false;
        QTest::newRow("1100x850") << QSize(1100, 850) << QSize() << false;
        QTest::newRow("1100x850, 230x230") << QSize(1100, 850) << QSize(230, 230) << false;
        QTest::newRow("800x600, 100x20") << QSize(800, 600) << QSize(100, 20) << false;
        // Of these rows, only the 1280x1024 window with a 200x10 custom image leaves room to show
        // picReal.
        QTest::newRow("1280x1024, 200x10") << QSize(1280, 1024) << QSize(200, 10) << true;
    }
    void workImageKeepsClearOfTheControls() {
        QFETCH(QSize, window);
        QFETCH(QSize, custom);
        EditorHarness f;
        MainWindow form(f.editor);
        if (custom.isValid()) {
            f.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
            f.prompts.sizes.push_back(custom);
            f.editor.customSelectorDoubleClicked();
        }
        form.resize(window);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Lets the resize and show settle into the final geometry before it is measured.
        QApplication::processEvents();

        QList<const QWidget*> controls{form.statusBar()};
        for (const QWidget* widget : form.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            controls << widget;
        for (const QWidget* widget :
             form.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (widget->objectName() != QLatin1String("picReal") && widget->isVisible() &&
                !qobject_cast<const QLabel*>(widget))
                controls << widget;
        const QWidget* picReal = form.findChild<QWidget*>(QStringLiteral("picReal"));
        QVERIFY(picReal);
        // Grown by one pixel on each side so the frame drawn around the raster counts too.
        const QRect work = inWindow(picReal, &form).adjusted(-1, -1, 1, 1); // with its frame
        // Either wholly in the client, below the controls, or wholly out of sight.
        const QRect client = inWindow(form.centralWidget(), &form);
        QVERIFY(client.contains(work) || !client.intersects(work));
        QTEST(client.contains(work), "shown");
        // Controls are checked only when picReal is shown. A hidden raster gets an empty list,
        // since it cannot cover anything.
        for (const QWidget* control : client.contains(work) ? controls : QList<const QWidget*>()) {
            const QRect rect = inWindow(control, &form);
            QVERIFY2(!work.intersects(rect),
                     qPrintable(QStringLiteral("picReal %1,%2 %3x%4 covers %5 %6,%7 %8x%9")
                                    .arg(work.x())
                                    .arg(work.y())
                                    .arg(work.width())
                                    .arg(work.height())
                                    .arg(control->metaObject()->className())
                                    .arg(rect.x())
                                    .arg(rect.y())
                                    .arg(rect.width())
                                    .arg(rect.height())));
        }

        // The Custom preview stays inside the Icons frame, above the selectors.
        const QWidget* preview = form.findChild<QWidget*>(QStringLiteral("PicRealAny"));
        // The preview's geometry is relative to its parent, so it is tested against the parent's
        // own rect.
        const QWidget* icons = preview->parentWidget();
        QVERIFY(icons->rect().contains(preview->geometry()));
        // The selectors share the preview's parent, so their geometries are in the same
        // coordinates.
        for (const char* name : {"opt16", "opt32", "optAny"})
            QVERIFY(!preview->geometry().intersects(
                form.findChild<QWidget*>(QLatin1String(name))->geometry()));
    }

    void customPreviewFitsItsRoom_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("scaled");
        // The rows imply a 76 x 48 bound. 230x20 scales by 76 / 230 to 76 x 6, 230x230 is limited
        // by the height to 48 x 48, and a one-pixel side stays at 1.
        QTest::newRow("48x48 fits") << QSize(48, 48) << QSize(48, 48) << false;
        QTest::newRow("76x10 fits") << QSize(76, 10) << QSize(76, 10) << false;
        QTest::newRow("230x230") << QSize(230, 230) << QSize(48, 48) << true;
        QTest::newRow("230x20") << QSize(230, 20) << QSize(76, 6) << true;
        QTest::newRow("230x1") << QSize(230, 1) << QSize(76, 1) << true;
        QTest::newRow("1x230") << QSize(1, 230) << QSize(1, 48) << true;
    }
    void customPreviewFitsItsRoom() {
        QFETCH(QSize, image);
        const rasterplaces::Preview preview = rasterplaces::customPreview(image);
        QTEST(preview.rect.size(), "shown");
        QTEST(preview.scaled, "scaled");
        // Whatever the scaling, the shown rectangle must stay inside customRoom.
        QVERIFY(rasterplaces::customRoom.contains(preview.rect));
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "tst_mainwindowlayout.moc"
