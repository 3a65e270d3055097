/*
 * Fills the tools frame with one absolutely placed button per tool, Undo and Redo buttons with
 * window-wide shortcuts, and a blue marker square that lies under the buttons. Clicks go to the
 * editor, and the editor's changed signal comes back. On a Tools change, syncFromEditor paints the
 * chosen tool's button white, moves or hides the marker, enables undo and redo from the history
 * and sets the view's cursor. A Focus change hands the keyboard focus to the view. Positions are
 * kept in twips and converted with pixelsOfTwips.
 */
#include "editor/ui/ToolsFrame.h"

#include "editor/Editor.h"
#include "editor/Layout.h"
#include "tools/ui/ToolCursors.h"

#include <QAction>
#include <QKeySequence>
#include <QPainter>
#include <QToolButton>

namespace {
using layout::pixelsOfTwips;

// The blue square around the chosen tool; it lies under the buttons and takes no clicks.
class SelectionMarker : public QWidget {
public:
    // Its size is fixed by markerSideTwips, while its position is set later in syncFromEditor.
    explicit SelectionMarker(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int side = pixelsOfTwips(markerSideTwips);
        resize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QColor(0, 0, 255));
        // Shrinking the rectangle by one pixel keeps the right and bottom edges of the outline
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

ToolsFrame::ToolsFrame(Editor& editor, QWidget* view, QWidget* frame)
    : QWidget(frame), editor_(editor), view_(view) {
    setGeometry(frame->rect());

    // The marker is created before the buttons, so it sits lower among its siblings and is drawn
    // underneath them.
    shSel = new SelectionMarker(this);
    shSel->setObjectName(QStringLiteral("shSel"));
    for (int i = 0; i < toolCount; ++i) {
        const ToolButtonInfo& info = toolButtonInfo(Tool(i));
        // The tooltip reads "<tool tip> (<key>)", with the key shown in the platform's native
        // text.
        const QString toolTip = QStringLiteral("%1 (%2)").arg(
            QString::fromLatin1(info.toolTip), QKeySequence(QString::fromLatin1(toolKey(info.tool)))
                                                   .toString(QKeySequence::NativeText));
        QToolButton* button = makeButton(
            QString::fromLatin1(info.name), toolTip, toolIcon(info.tool),
            {pixelsOfTwips(info.topLeftTwips.x()), pixelsOfTwips(info.topLeftTwips.y())});
        connect(button, &QToolButton::clicked, &editor_,
                [this, tool = info.tool] { editor_.chooseTool(tool); });
        buttons_[std::size_t(i)] = button;
    }

    // Undo and Redo sit in the free row under the tools, in the same two columns.
    const QPoint lastRow(pixelsOfTwips(toolButtonInfo(Tool::ColourPicker).topLeftTwips.x()),
                         pixelsOfTwips(2310 + 405));
    cmdUndo = makeButton(QStringLiteral("cmdUndo"), QStringLiteral("Undo"),
                         QIcon(QStringLiteral(":/tools/undo.png")), lastRow);
    cmdRedo =
        makeButton(QStringLiteral("cmdRedo"), QStringLiteral("Redo"),
                   QIcon(QStringLiteral(":/tools/redo.png")),
                   {pixelsOfTwips(toolButtonInfo(Tool::Eraser).topLeftTwips.x()), lastRow.y()});
    connect(cmdUndo, &QToolButton::clicked, &editor_, &Editor::undo);
    connect(cmdRedo, &QToolButton::clicked, &editor_, &Editor::redo);

    // These actions are added to this widget but use WindowShortcut context, so Ctrl+Z and Ctrl+Y
    // fire anywhere in the window.
    undoAction_ = new QAction(QStringLiteral("Undo"), this);
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = new QAction(QStringLiteral("Redo"), this);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(undoAction_, &QAction::triggered, &editor_, &Editor::undo);
    connect(redoAction_, &QAction::triggered, &editor_, &Editor::redo);

    connect(&editor_, &Editor::changed, this, [this](const Changes& changes) {
        if (changes.has(Change::Tools))
            syncFromEditor();
        if (changes.has(Change::Focus))
            view_->setFocus(Qt::OtherFocusReason);
    });
    // The first sync sets the button faces, undo state and view cursor before any change arrives.
    syncFromEditor();
}

QToolButton* ToolsFrame::makeButton(const QString& name, const QString& toolTip, const QIcon& icon,
                                    QPoint at) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setIcon(icon);
    button->setIconSize({16, 16});
    button->setGeometry(
        QRect(at, QSize(pixelsOfTwips(toolButtonSideTwips), pixelsOfTwips(toolButtonSideTwips))));
    // Filling the background is needed for the Button colour set in syncFromEditor to show.
    button->setAutoFillBackground(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void ToolsFrame::syncFromEditor() {
    const ToolButtonFaces& faces = editor_.tools().buttonFaces();
    for (int i = 0; i < toolCount; ++i) {
        QToolButton* button = buttons_[std::size_t(i)];
        // Each button starts from the frame's palette, so a button that was white earlier goes
        // back to normal.
        QPalette palette = this->palette();
        if (faces.white == Tool(i))
            palette.setColor(QPalette::Button, Qt::white);
        button->setPalette(palette);
    }
    // With no white face the marker is hidden, though its position is still updated.
    shSel->setVisible(faces.white.has_value());
    shSel->move(pixelsOfTwips(faces.markerTwips.x()), pixelsOfTwips(faces.markerTwips.y()));

    cmdUndo->setEnabled(editor_.workspace().history.undoEnabled);
    cmdRedo->setEnabled(editor_.workspace().history.redoEnabled);
    undoAction_->setEnabled(editor_.workspace().history.undoEnabled);
    redoAction_->setEnabled(editor_.workspace().history.redoEnabled);
    view_->setCursor(toolCursor(editor_.tools().cursor()));
}
