#pragma once

#include <QImage>
#include <optional>
#include <vector>

// The undo history of the work image: whole-image snapshots, oldest first, and the enabled
// state of the Undo and Redo buttons that the history decides.
//
// Snapshots share their pixels with the image they were taken from until either side is
// written (QImage copies on write), so recording a state costs no copy until the next edit.
class ModCollections {
public:
    std::vector<QImage> undoList;
    std::vector<QImage> redoList;
    int undoneCount = 0;
    bool viewPressed = false;
    bool undoEnabled = false; // cmdUndo
    bool redoEnabled = false; // cmdRedo

    // Appends the committed work image as a new state. A state that follows a press in the view
    // discards what was undone; one after a menu or toolbar command keeps it for Redo.
    void recordState(const QImage& committed);
    // A press in the view, before the press does anything else.
    void notePress();
    // Steps back while Undo is enabled: the image to show now, or nothing.
    std::optional<QImage> undo();
    // Steps forward again while Redo is enabled: the image to show now, or nothing.
    std::optional<QImage> redo();
    // Both lists emptied; undoneCount stays.
    void clearHistory();

private:
    void updateButtons();
};
