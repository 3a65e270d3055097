#pragma once

#include "tools/ToolState.h"

#include <QWidget>
#include <array>

class Editor;
class QAction;
class QToolButton;

// The contents of fra_tools: the eleven tool buttons, the marker shSel around the chosen one,
// and the Undo and Redo buttons with their shortcuts. It also gives the view its cursor and the
// keyboard focus when the editor asks.
class ToolsFrame : public QWidget {
    Q_OBJECT
public:
    ToolsFrame(Editor& editor, QWidget* view, QWidget* frame);

private:
    void syncFromEditor();
    QToolButton* makeButton(const QString& name, const QString& toolTip, const QIcon& icon,
                            QPoint at);

    Editor& editor_;
    QWidget* view_;
    std::array<QToolButton*, toolCount> buttons_{};
    QWidget* shSel;
    QToolButton* cmdUndo;
    QToolButton* cmdRedo;
    QAction* undoAction_;
    QAction* redoAction_;
};
