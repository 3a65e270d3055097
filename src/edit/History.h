#pragma once

#include "edit/StateDelta.h"
#include "model/IconImages.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The images of the file that no slot edits, as a history state holds them; states that hold the
// same list share it. Null for none.
using KeptImages = std::shared_ptr<const std::vector<KeptEntry>>;

// The states of the work image from the oldest to the current one. Only the current state is held
// whole (after a restart that is the first state); every earlier state is kept as the delta that
// leads from it to the next one, so a stroke costs what it changed.
class UndoStates {
public:
    std::size_t size() const { return held_ ? steps_.size() + 1 : 0; }
    bool empty() const { return !held_; }
    // The current state.
    const QImage& back() const { return current_; }
    // An earlier state, rebuilt from the current one: for checks, not for every step.
    QImage operator[](std::size_t index) const;
    QImage front() const { return (*this)[0]; }

private:
    friend class UndoHistory;
    bool held_ = false;
    QImage current_;
    std::deque<StateDelta> steps_; // steps_[i] leads from state i to state i + 1
    std::deque<KeptImages> kept_;  // one for each state, the current one's last
};

// The undone states, the most recently undone last. Each is kept as the delta that leads to it
// from the state after it in this list; the last one's from the current state.
class RedoStates {
public:
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }

private:
    friend class UndoHistory;
    std::deque<StateDelta> steps_;
    std::deque<KeptImages> kept_; // one for each undone state, as steps_
};

// The undo history of the work image, and the enabled state of the Undo and Redo buttons that the
// history decides.
//
// A safety net bounds it: when the states held pass the ceiling, the oldest ones are dropped
// (Undo then stops at the oldest state kept). The current state is never dropped.
class UndoHistory {
public:
    static constexpr std::size_t defaultCeiling = std::size_t(256) << 20;

    UndoStates undoList;
    RedoStates redoList;
    int undoneCount = 0;
    bool viewPressed = false;
    bool undoEnabled = false; // cmdUndo
    bool redoEnabled = false; // cmdRedo

    // Appends the committed work image as a new state, with the file's other images as they are
    // now. A state that follows a press in the view discards what was undone; one after a menu or
    // toolbar command keeps it for Redo. `changed`, where the caller knows it, bounds the pixels
    // that differ from the last state; without it the two images are compared.
    void recordState(const QImage& committed, std::optional<QRect> changed = std::nullopt,
                     KeptImages kept = nullptr);
    // The other images of the current state (after an Undo or Redo, of the state stepped to).
    const KeptImages& currentKept() const;
    // A press in the view, before the press does anything else.
    void notePress();
    // Steps back while Undo is enabled: the image to show now, or nothing.
    std::optional<QImage> undo();
    // Steps forward again while Redo is enabled: the image to show now, or nothing.
    std::optional<QImage> redo();
    // Both lists emptied; undoneCount stays.
    void clearHistory();

    // An undone state (index as in redoList), rebuilt from the current one: for checks.
    QImage redoState(std::size_t index) const;

    // The memory the states take: the current image and every delta.
    std::size_t bytesHeld() const;
    std::size_t ceiling() const { return ceiling_; }
    void setCeiling(std::size_t bytes);

private:
    std::size_t ceiling_ = defaultCeiling;
    std::size_t stepBytes_ = 0;

    void appendState(const QImage& committed, std::optional<QRect> changed, KeptImages kept,
                     std::size_t dropRedo);
    void keepUnderCeiling();
    void updateButtons();
};

// The ceiling for a setting given in megabytes; the default where it is missing or not a positive
// whole number.
std::size_t historyCeilingFromSetting(const QString& megabytes);
