/*
 * Runs the real ImportWindow through runImportWindow, which does not return until the window is
 * gone. To get around that, runWith queues each case's steps on a zero-delay timer that fires
 * inside the wait. The steps find controls by object name, click and drag them with QTest, and
 * check what the window shows; the value the wait returns is checked afterwards.
 */
#include "ScriptedPrompts.h"
#include "TestPictures.h"
#include "import/ui/ImportWindow.h"
#include "import/ui/ImportWindowPicker.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace testpictures;

namespace {

// Returns the first top-level ImportWindow, or nullptr; cases also use this to check that no
// window is left.
ImportWindow* importWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ImportWindow*>(widget))
            return window;
    return nullptr;
}

// Runs the import window over `image` and plays `steps` on it once it is up. Whatever the steps
// leave open is closed afterwards, so a failed check cannot leave the wait hanging.
std::optional<ImportResult> runWith(const QImage& image, QSize target, ScriptedPrompts& prompts,
                                    const std::function<void(ImportWindow&)>& steps,
                                    QWidget* parent = nullptr) {
    // The timer fires once events are processed inside the wait. The by-reference captures stay
    // valid because runImportWindow returns only after this handler has run.
    QTimer::singleShot(0, [&] {
        // The QPointer turns null if the steps destroy the window, as closingParentEndsWait does,
        // so the final close is skipped.
        QPointer<ImportWindow> window = importWindow();
        if (!window) {
            QFAIL("no import window");
            return;
        }
        if (window->isVisible())
            steps(*window);
        else
            QFAIL("the import window is not shown");
        if (window && window->isVisible())
            window->close();
    });
    return runImportWindow({image, target, background, background, false}, prompts, parent);
}

template <typename T> T* child(QWidget& window, const char* name) {
    // qFatal stops the whole run instead of returning null, since every caller uses the widget
    // straight away.
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the import window", name);
    return found;
}

void click(QWidget& window, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

} // namespace

class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void importsWholePictureWithSelectAll() {
        ScriptedPrompts prompts;
        const std::optional<ImportResult> result = runWith(
            quarters({100, 50}, {0, 0, 100, 50}), {32, 32}, prompts, [](ImportWindow& window) {
                QCOMPARE(window.windowTitle(), "Click and Drag to Select an area to import");
                QVERIFY(child<QRadioButton>(window, "OptRatio")->isChecked());
                // cmdselect selects the whole picture, so the selection rectangle shRect covers
                // all 100 x 50 pixels.
                click(window, "cmdselect");
                QWidget* shRect = child<QWidget>(window, "shRect");
                QVERIFY(shRect->isVisible());
                QCOMPARE(shRect->geometry(), QRect(0, 0, 100, 50));
                QVERIFY(child<QWidget>(window, "picRatio")->isVisible());
                // Command1 imports, which hides the window and ends the wait with the result
                // checked below.
                click(window, "Command1");
                QVERIFY(!window.isVisible());
            });
        QVERIFY(result);
        // The same 32 x 32 result as the session-level Select all case.
        QCOMPARE(result->work, quarters({32, 32}, {0, 8, 32, 16}));
        QVERIFY(prompts.messages.empty());
    }

    void importsDraggedAreaStretched() {
        ScriptedPrompts prompts;
        const std::optional<ImportResult> result =
            runWith(picture(sample), {4, 4}, prompts, [](ImportWindow& window) {
                QWidget* picInner = child<QWidget>(window, "picInner");
                // A picture smaller than the viewport sits in its middle, without bars.
                const QSize viewport = picInner->parentWidget()->size();
                QCOMPARE(picInner->pos(),
                         QPoint((viewport.width() - 8) / 2, (viewport.height() - 4) / 2));
                QVERIFY(!child<QScrollBar>(window, "hbarScroller")->isVisible());
                QVERIFY(!child<QScrollBar>(window, "vbarScroller")->isVisible());

                // The same tall drag over columns 4-5 as in the session tests, given in picInner's
                // coordinates; OptFill gives the stretched result expected below.
                QTest::mousePress(picInner, Qt::LeftButton, {}, {4, 0});
                QTest::mouseMove(picInner, {6, 4});
                QTest::mouseRelease(picInner, Qt::LeftButton, {}, {6, 4});
                click(window, "OptFill");
                click(window, "Command1");
            });
        QVERIFY(result);
        QCOMPARE(rows(result->work), (QStringList{"GGGG", "GGGG", "YYYY", "YYYY"}));
    }

    void importWithoutAreaAsksForOne() {
        ScriptedPrompts prompts;
        const std::optional<ImportResult> result =
            runWith(picture(sample), {4, 4}, prompts, [&](ImportWindow& window) {
                // Without an area, Command1 only prompts and the window stays open; runWith closes
                // it afterwards, so no result comes back.
                click(window, "Command1");
                QCOMPARE(prompts.texts(), QStringList{"Select an Area to Import."});
                QVERIFY(window.isVisible());
            });
        QVERIFY(!result);
    }

    void scrollsLargePicture() {
        ScriptedPrompts prompts;
        const std::optional<ImportResult> result = runWith(
            quarters({2000, 100}, {0, 0, 2000, 100}), {32, 32}, prompts, [](ImportWindow& window) {
                auto* horizontal = child<QScrollBar>(window, "hbarScroller");
                QVERIFY(horizontal->isVisible());
                QVERIFY(!child<QScrollBar>(window, "vbarScroller")->isVisible());
                QWidget* picInner = child<QWidget>(window, "picInner");
                // The picture is wider than the viewport, so it sits at the top left rather than
                // centred.
                QCOMPARE(picInner->pos(), QPoint(0, 0));
                horizontal->setValue(horizontal->maximum());
                // Scrolling moves picInner left by the bar value, so at the maximum its right edge
                // meets the viewport's.
                QCOMPARE(picInner->x(), -horizontal->maximum());
                QCOMPARE(picInner->x() + 2000, picInner->parentWidget()->width());

                // A viewer lower than the picture needs the vertical bar as well.
                const int panelHeight = child<QWidget>(window, "ImportPreview")->height();
                // This leaves 80 rows for the picture view, fewer than the picture's 100, with the
                // preview panel directly beneath.
                window.resize(400, panelHeight + 80);
                QVERIFY(child<QScrollBar>(window, "vbarScroller")->isVisible());
                QCOMPARE(child<QWidget>(window, "ImportPictureView")->height(), 80);
                QCOMPARE(child<QWidget>(window, "ImportPreview")->y(), 80);
            });
        QVERIFY(!result);
    }

    void closingParentEndsWait() {
        ScriptedPrompts prompts;
        auto* parent = new QWidget;
        const std::optional<ImportResult> result = runWith(
            picture(sample), {4, 4}, prompts,
            [&](ImportWindow& window) {
                click(window, "cmdselect");
                // Deleting the parent during the wait must end it with no result and leave no
                // ImportWindow.
                delete parent;
            },
            parent);
        QVERIFY(!result);
        QVERIFY(!importWindow());
    }

    void pictureTooLargeIsReported() {
        ScriptedPrompts prompts;
        // No steps are scheduled: the window is never shown, and the error comes back as one
        // critical message through the prompts.
        const std::optional<ImportResult> result = runImportWindow(
            {QImage(100'000'000, 1, QImage::Format_Mono), {32, 32}, background, background, false},
            prompts, nullptr);
        QVERIFY(!result);
        QCOMPARE(prompts.texts(), QStringList{"Error # 7 - Out of memory"});
        QCOMPARE(prompts.messages.front().icon, MessageIcon::Critical);
        QVERIFY(!importWindow());
    }
};

QTEST_MAIN(ImportWindowTest)
#include "tst_importwindow.moc"
