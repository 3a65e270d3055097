// Undo and Redo: the work image steps through the history and the view follows it.
#include "editor/Editor.h"

void Editor::recordState() {
    // The work image has no separate drawing surface: what was drawn is already committed.
    history.recordState(doc.workImage);
    emit toolsChanged();
}

void Editor::undo() {
    showHistoryStep(history.undo());
}

void Editor::redo() {
    showHistoryStep(history.redo());
}

void Editor::showHistoryStep(const std::optional<QImage>& image) {
    if (image) {
        doc.workImage = *image;
        PaintDown();
        emit documentChanged();
    }
    emit toolsChanged();
    emit viewFocusRequested();
}
