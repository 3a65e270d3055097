// Undo and Redo: the work image steps through the history and the view follows it.
#include "core/Editor.h"

void Editor::recordState() {
    // The work image has no separate drawing surface: what was drawn is already committed.
    history.recordState(doc.workImage);
    emit toolsChanged();
}

void Editor::undo() {
    if (std::optional<QImage> image = history.undo()) {
        doc.workImage = *image;
        PaintDown();
        emit documentChanged();
    }
    emit toolsChanged();
    emit viewFocusRequested();
}

void Editor::redo() {
    if (std::optional<QImage> image = history.redo()) {
        doc.workImage = *image;
        PaintDown();
        emit documentChanged();
    }
    emit toolsChanged();
    emit viewFocusRequested();
}
