// The main window's side of the view: the zoom and grid keys, the View menu with the display
// choices, and the zoom in the status line.
#include "editor/Editor.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/RasterWidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// The backgrounds the actual-size previews show transparent pixels over, as on a light or a dark
// desktop.
const QColor lightPreviewBackdrop(0xF0, 0xF0, 0xF0);
const QColor darkPreviewBackdrop(0x20, 0x20, 0x20);
} // namespace

void MainWindow::buildViewControls() {
    for (const ViewKey& key : viewKeys) {
        auto* action = new QAction(this);
        action->setShortcut(key.sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, &editor_,
                [this, which = key.command] { editor_.viewCommand(which); });
        addAction(action);
    }

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("viewMenu"));
    const auto entry = [&](const QString& text, ViewCommand which, QKeySequence shown) {
        QAction* action = menu->addAction(text);
        action->setShortcut(shown);
        // The window's own key actions run the command; the menu only shows the key.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, &editor_,
                [this, which] { editor_.viewCommand(which); });
        return action;
    };
    entry(QStringLiteral("Zoom In"), ViewCommand::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    entry(QStringLiteral("Zoom Out"), ViewCommand::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    entry(QStringLiteral("Fit"), ViewCommand::ZoomToFit, QKeySequence(Qt::CTRL | Qt::Key_0));
    menu->addSeparator();
    gridAction_ = entry(QStringLiteral("Show Grid"), ViewCommand::ToggleGrid,
                        QKeySequence(Qt::CTRL | Qt::Key_Apostrophe));
    gridAction_->setCheckable(true);
    checkerboardAction_ = menu->addAction(QStringLiteral("Transparent Pixels over a Checkerboard"));
    checkerboardAction_->setObjectName(QStringLiteral("checkerboardAction"));
    checkerboardAction_->setCheckable(true);
    connect(checkerboardAction_, &QAction::triggered, &editor_, &Editor::setCheckerboard);
    darkPreviewsAction_ = menu->addAction(QStringLiteral("Previews on a Dark Background"));
    darkPreviewsAction_->setObjectName(QStringLiteral("darkPreviewsAction"));
    darkPreviewsAction_->setCheckable(true);
    connect(darkPreviewsAction_, &QAction::triggered, &editor_, &Editor::setDarkPreviews);

    // Before the Help button, which stays the toolbar's last.
    auto* view = new QAction(QStringLiteral("View"), Toolbar1);
    Toolbar1->insertAction(Toolbar1->actions().isEmpty() ? nullptr : Toolbar1->actions().last(),
                           view);
    view->setToolTip(QStringLiteral("Zoom, grid and transparency"));
    view->setMenu(menu);
    if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(view))) {
        button->setObjectName(QStringLiteral("viewButton"));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }

    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("zoomLabel"));
    statusBar()->addPermanentWidget(zoomLabel_);
}

void MainWindow::syncViewControls() {
    const Workspace& w = editor_.workspace();
    zoomLabel_->setText(zoom::caption(w.fixedCellSize, w.cellSize));
    gridAction_->setChecked(w.viewOptions.grid);
    checkerboardAction_->setChecked(w.viewOptions.checkerboard);
    darkPreviewsAction_->setChecked(w.viewOptions.darkPreviews);
    // Light: the transparent colour, as the view shows the icon.
    const QColor backdrop =
        w.viewOptions.darkPreviews ? darkPreviewBackdrop : w.doc.transparentColor.toQColor();
    for (RasterWidget* preview : {picReal, picReal16, picReal32, PicRealAny})
        preview->setBackdrop(backdrop);
}
