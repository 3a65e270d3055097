// The main window's keys for the tools, the colours and the area selection: each is an action of
// the window that makes one call to the editor.
#include "editor/Editor.h"
#include "editor/ui/MainWindow.h"

#include <QAction>

// Registers window-wide keys: one per tool from toolKey, X to swap colours, the platform's Select
// All, and plain or Shift arrows to nudge the selected block.
void MainWindow::buildKeys() {
    // Each key is its own action on the main window with WindowShortcut context, so it fires
    // whatever child widget has the focus.
    const auto key = [this](const QString& name, QKeySequence sequence, auto command) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, &editor_, command);
        addAction(action);
    };
    // Tool(i) assumes the tools are numbered 0 to toolCount-1. Each action is named "key_" plus
    // the tool's button name.
    for (int i = 0; i < toolCount; ++i) {
        const Tool tool = Tool(i);
        key(QStringLiteral("key_") + QString::fromLatin1(toolButtonInfo(tool).name),
            QKeySequence(QString::fromLatin1(toolKey(tool))),
            [this, tool] { editor_.chooseTool(tool); });
    }
    key(QStringLiteral("key_swapColours"), QKeySequence(Qt::Key_X),
        [this] { editor_.swapColours(); });
    key(QStringLiteral("key_selectAll"), QKeySequence::SelectAll, [this] { editor_.selectAll(); });

    const struct {
        const char* name;
        Qt::Key key;
        QPoint step;
    } arrows[] = {{"Left", Qt::Key_Left, {-1, 0}},
                  {"Right", Qt::Key_Right, {1, 0}},
                  {"Up", Qt::Key_Up, {0, -1}},
                  {"Down", Qt::Key_Down, {0, 1}}};
    for (const auto& arrow : arrows) {
        const QString name = QStringLiteral("key_nudge") + QString::fromLatin1(arrow.name);
        const QPoint step = arrow.step;
        key(name, QKeySequence(arrow.key), [this, step] { editor_.nudgeBlock(step); });
        // Shift moves by eight cells.
        key(name + QStringLiteral("By8"), QKeySequence(Qt::SHIFT | arrow.key),
            [this, step] { editor_.nudgeBlock(step * 8); });
    }
}
