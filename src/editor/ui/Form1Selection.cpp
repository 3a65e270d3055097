// The main window's side of the area selection: the timer that marches the outline, and the
// keys that end a selection or clear it.
#include "editor/Editor.h"
#include "editor/ui/Form1.h"
#include "editor/ui/RasterWidget.h"

#include <QAction>
#include <QRegion>
#include <QTimer>

void Form1::buildSelectionControls() {
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, &editor_, &Editor::Timer1_Timer);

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

void Form1::showSelectionChanges(const Changes& changes) {
    const bool marching = editor_.pointer.selection.Timer1Running;
    if (marching && !Timer1->isActive())
        Timer1->start();
    else if (!marching && Timer1->isActive())
        Timer1->stop();

    // A tick changes nothing but the dashes: only the outline is repainted.
    const std::optional<QRect>& outline = editor_.pointer.overlay.shRect;
    if (changes.has(Change::Marching) && !changes.has(Change::Overlay) && outline) {
        const QRect r = outline->adjusted(0, 0, -1, -1);
        picContainer->update(QRegion(r).subtracted(QRegion(r.adjusted(1, 1, -1, -1))));
    }
}
