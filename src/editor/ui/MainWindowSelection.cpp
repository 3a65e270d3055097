// The main window's side of the area selection: the timer that marches the outline, and the
// keys that end a selection or clear it.
#include "editor/Editor.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/ViewArea.h"

#include <QAction>
#include <QRegion>
#include <QTimer>

void MainWindow::buildSelectionControls() {
    marchingTimer_ = new QTimer(this);
    marchingTimer_->setInterval(500);
    connect(marchingTimer_, &QTimer::timeout, &editor_, &Editor::marchingTick);

    const auto key = [this](QKeySequence sequence, void (Editor::*command)()) {
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, &editor_, command);
        addAction(action);
    };
    key(QKeySequence(Qt::Key_Escape), &Editor::cancelSelection);
    key(QKeySequence::Delete, &Editor::deleteSelection);
}

void MainWindow::showSelectionChanges(const Changes& changes) {
    const bool marching = editor_.selection().marching();
    if (marching && !marchingTimer_->isActive())
        marchingTimer_->start();
    else if (!marching && marchingTimer_->isActive())
        marchingTimer_->stop();

    // A tick changes nothing but the dashes: only the outline is repainted.
    const std::optional<QRect>& outline = editor_.selection().outline();
    if (changes.has(Change::Marching) && !changes.has(Change::Overlay) && outline) {
        const QRect r = editor_.workspace().mapping().visibleRect(outline->adjusted(0, 0, -1, -1));
        // The dashes run one pixel inside the outline's left and top edges.
        picContainer->update(QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -1, -1))));
    }
}
