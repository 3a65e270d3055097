#include "edit/History.h"

#include <algorithm>
#include <cstddef>

void ModCollections::recordState(const QImage& committed) {
    undoList.push_back(committed);
    undoEnabled = undoList.size() > 1;
    if (!redoEnabled && viewPressed) {
        if (undoneCount > 0) {
            // At most undoneCount + 1 entries, never past the first: the whole list.
            const std::size_t drop = std::min(redoList.size(), std::size_t(undoneCount) + 1);
            redoList.erase(redoList.end() - std::ptrdiff_t(drop), redoList.end());
        }
        undoneCount = 0;
    } else {
        redoEnabled = !redoList.empty();
    }
    viewPressed = false;
}

void ModCollections::notePress() {
    viewPressed = true;
    redoEnabled = false;
}

std::optional<QImage> ModCollections::undo() {
    if (!undoEnabled || undoList.size() < 2)
        return std::nullopt;
    redoList.push_back(undoList.back());
    undoList.pop_back();
    updateButtons();
    ++undoneCount;
    return undoList.back();
}

std::optional<QImage> ModCollections::redo() {
    if (!redoEnabled || redoList.empty())
        return std::nullopt;
    undoList.push_back(redoList.back());
    redoList.pop_back();
    updateButtons();
    return undoList.back();
}

void ModCollections::clearHistory() {
    undoList.clear();
    redoList.clear();
}

void ModCollections::updateButtons() {
    undoEnabled = undoList.size() > 1;
    redoEnabled = !redoList.empty();
}
