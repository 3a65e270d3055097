/*
 * Checks the Effects button's tooltip, size and place beside the tool buttons, and that its menu
 * entries run the flips, rotations and builds. The enabled state of the build and scale entries is
 * refreshed only when the menu's aboutToShow signal fires, so the test emits that signal before
 * reading them.
 */
#include "EditorHarness.h"
#include "editor/ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

// The Effects button and menu of the real window, driven offscreen.
class MainWindowEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void buttonSitsRightOfThePicker() {
        EditorHarness h;
        MainWindow form(h.editor);
        const auto* button = form.findChild<QToolButton*>(QStringLiteral("cmd_effects"));
        const auto* picker = form.findChild<QToolButton*>(QStringLiteral("cmdPicker"));
        const auto* eraser = form.findChild<QToolButton*>(QStringLiteral("cmdErase"));
        QVERIFY(button && picker && eraser);
        QCOMPARE(button->toolTip(), QStringLiteral("Special effects"));
        QCOMPARE(button->size(), picker->size());
        // The button sits in the eraser's column on the picker's row.
        QCOMPARE(button->mapTo(&form, QPoint()),
                 QPoint(eraser->mapTo(&form, QPoint()).x(), picker->mapTo(&form, QPoint()).y()));
    }

    // Each entry reaches its own command, and opening the menu sets the build entries.
    void entriesReachTheirCommands() {
        EditorHarness h;
        MainWindow form(h.editor);
        auto* menu = form.findChild<QMenu*>(QStringLiteral("nmuEffects"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("E&ffects"));
        QStringList lines;
        for (const QAction* action : menu->actions())
            lines << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The entries and separators must appear in exactly this order, with the texts and
        // accelerator marks compared as they are.
        QCOMPARE(lines,
                 (QStringList{"Flip &Horizonally", "Flip &Vertically", "-",
                              QStringLiteral("Rotate 90° &Right"),
                              QStringLiteral("Rotate 90° &Left"), "-", "Build 32x32 from 16x16",
                              "Build 16x16 from 32x32", "-", "Scale to size..."}));

        const auto action = [menu](const char* name) {
            return menu->findChild<QAction*>(QString::fromLatin1(name));
        };
        // Emitting aboutToShow stands in for opening the menu, which is what sets the enabled
        // states.
        emit menu->aboutToShow();
        QVERIFY(action("mnubuild32")->isEnabled());
        QVERIFY(!action("mnubuild16")->isEnabled());
        QVERIFY(!action("mnuScale")->isEnabled()); // only the custom-size image takes any size

        const Colour red = Colour::fromRgb(255, 0, 0);
        h.paintCell({0, 0}, red);
        // The steps act one after another on one red cell that starts at (0, 0). The horizontal
        // flip takes it to (31, 0) and the vertical flip to (31, 31). Rotating right maps (x, y)
        // to (31 - y, x), giving (0, 31), and rotating left maps (x, y) to (y, 31 - x), giving
        // (31, 31).
        const struct {
            const char* name;
            QPoint redAt;
        } steps[] = {{"mnuHorz", {31, 0}},
                     {"mnuVert", {31, 31}},
                     {"mnuRotateRight", {0, 31}},
                     {"mnuRotateLeft", {31, 31}}};
        for (const auto& step : steps) {
            action(step.name)->trigger();
            QCOMPARE(h.pixel(step.redAt.x(), step.redAt.y()), red);
        }

        // Build 32x32 is enabled, but with nothing drawn in the 16x16 image it only reports the
        // missing source.
        action("mnubuild32")->trigger();
        QCOMPARE(h.prompts.texts(), QStringList{"No source icon!"});

        // Selecting the Small slot and reopening the menu swaps which of the two build entries is
        // enabled.
        h.editor.selectSlot(SlotKind::Small);
        emit menu->aboutToShow();
        QVERIFY(!action("mnubuild32")->isEnabled());
        QVERIFY(action("mnubuild16")->isEnabled());
        action("mnubuild16")->trigger();
        QVERIFY(h.pixel(15, 15) != h.background); // the red corner, blended into the Small image
    }
};

QTEST_MAIN(MainWindowEffectsTest)
#include "tst_mainwindoweffects.moc"
