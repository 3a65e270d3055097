#pragma once

#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

// The history kept the plain way: every state a whole image. The tests hold the delta history to
// it bit for bit, and the benchmarks measure against it.
struct SnapshotHistory {
    std::vector<QImage> undoList;
    std::vector<QImage> redoList;
    int undoneCount = 0;
    bool viewPressed = false;
    bool undoEnabled = false;
    bool redoEnabled = false;

    void recordState(const QImage& committed) {
        undoList.push_back(committed);
        undoEnabled = undoList.size() > 1;
        if (!redoEnabled && viewPressed) {
            if (undoneCount > 0) {
                const std::size_t drop = std::min(redoList.size(), std::size_t(undoneCount) + 1);
                redoList.erase(redoList.end() - std::ptrdiff_t(drop), redoList.end());
            }
            undoneCount = 0;
        } else {
            redoEnabled = !redoList.empty();
        }
        viewPressed = false;
    }
    void notePress() {
        viewPressed = true;
        redoEnabled = false;
    }
    std::optional<QImage> undo() {
        if (!undoEnabled || undoList.size() < 2)
            return std::nullopt;
        redoList.push_back(undoList.back());
        undoList.pop_back();
        updateButtons();
        ++undoneCount;
        return undoList.back();
    }
    std::optional<QImage> redo() {
        if (!redoEnabled || redoList.empty())
            return std::nullopt;
        undoList.push_back(redoList.back());
        redoList.pop_back();
        updateButtons();
        return undoList.back();
    }
    void clearHistory() {
        undoList.clear();
        redoList.clear();
    }
    void updateButtons() {
        undoEnabled = undoList.size() > 1;
        redoEnabled = !redoList.empty();
    }
    // The pixel memory the snapshots would take if each were a copy of its own.
    std::size_t bytesHeld() const {
        std::size_t total = 0;
        for (const QImage& image : undoList)
            total += std::size_t(image.sizeInBytes());
        for (const QImage& image : redoList)
            total += std::size_t(image.sizeInBytes());
        return total;
    }
};

// Equal to the bit: size, format and every byte of every row, the unused byte of Format_RGB32
// included.
inline bool sameBits(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    const std::size_t rowBytes = std::size_t(a.width()) * std::size_t(a.depth()) / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}
