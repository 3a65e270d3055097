#include "edit/History.h"

#include <algorithm>

QImage UndoStates::operator[](std::size_t index) const {
    QImage image = current_;
    for (std::size_t k = steps_.size(); k-- > index;)
        applyBackward(image, steps_[k]);
    return image;
}

void UndoHistory::recordState(const QImage& committed, std::optional<QRect> changed,
                              KeptImages kept) {
    const bool followsPress = !redoEnabled && viewPressed;
    std::size_t dropRedo = 0;
    if (followsPress && undoneCount > 0) {
        // At most undoneCount + 1 entries, never past the first: the whole list.
        dropRedo = std::min(redoList.size(), std::size_t(undoneCount) + 1);
    }
    appendState(committed, changed, std::move(kept), dropRedo);
    undoEnabled = undoList.size() > 1;
    if (followsPress)
        undoneCount = 0;
    else
        redoEnabled = !redoList.empty();
    viewPressed = false;
    keepUnderCeiling();
}

void UndoHistory::appendState(const QImage& committed, std::optional<QRect> changed,
                              KeptImages kept, std::size_t dropRedo) {
    std::deque<StateDelta>& redone = redoList.steps_;
    if (undoList.empty()) {
        undoList.current_ = committed;
        undoList.held_ = true;
        undoList.kept_ = {std::move(kept)};
        for (const StateDelta& step : redone)
            stepBytes_ -= step.bytes();
        redone.clear();
        redoList.kept_.clear();
        return;
    }
    StateDelta step = diffStates(undoList.current_, committed, changed);

    // The undone state next to the current one was reached from the old current state; the
    // new state comes in between, so that state is now reached from the new one.
    // A redone state brings back its own list of other images: only its pixels need the link.
    const std::size_t staying = redone.size() - dropRedo;
    if (staying > 0) {
        StateDelta link = reversed(step);
        for (std::size_t k = redone.size(); k-- > staying - 1;)
            link = chained(link, redone[k]);
        stepBytes_ -= redone[staying - 1].bytes();
        stepBytes_ += link.bytes();
        redone[staying - 1] = std::move(link);
    }
    for (std::size_t k = staying; k < redone.size(); ++k)
        stepBytes_ -= redone[k].bytes();
    redone.erase(redone.begin() + std::ptrdiff_t(staying), redone.end());
    redoList.kept_.erase(redoList.kept_.begin() + std::ptrdiff_t(staying), redoList.kept_.end());

    // In place: the current state stays an image of its own, and the work image never has to
    // be copied because the history still shares its pixels.
    applyForward(undoList.current_, step);
    // The caller's rectangle is a promise: a debug build checks that it held.
    Q_ASSERT_X(!changed || undoList.current_ == committed, "UndoHistory::recordState",
               "pixels changed outside the rectangle given");
    stepBytes_ += step.bytes();
    undoList.steps_.push_back(std::move(step));
    undoList.kept_.push_back(std::move(kept));
}

const KeptImages& UndoHistory::currentKept() const {
    static const KeptImages none;
    return undoList.kept_.empty() ? none : undoList.kept_.back();
}

void UndoHistory::notePress() {
    viewPressed = true;
    redoEnabled = false;
}

std::optional<QImage> UndoHistory::undo() {
    if (!undoEnabled || undoList.size() < 2)
        return std::nullopt;
    StateDelta step = std::move(undoList.steps_.back());
    undoList.steps_.pop_back();
    applyBackward(undoList.current_, step);
    redoList.steps_.push_back(std::move(step));
    redoList.kept_.push_back(std::move(undoList.kept_.back()));
    undoList.kept_.pop_back();
    updateButtons();
    ++undoneCount;
    return undoList.current_;
}

std::optional<QImage> UndoHistory::redo() {
    if (!redoEnabled || redoList.empty())
        return std::nullopt;
    StateDelta step = std::move(redoList.steps_.back());
    redoList.steps_.pop_back();
    applyForward(undoList.current_, step);
    undoList.steps_.push_back(std::move(step));
    undoList.kept_.push_back(std::move(redoList.kept_.back()));
    redoList.kept_.pop_back();
    updateButtons();
    return undoList.current_;
}

void UndoHistory::clearHistory() {
    undoList.held_ = false;
    undoList.current_ = QImage();
    undoList.steps_.clear();
    undoList.kept_.clear();
    redoList.steps_.clear();
    redoList.kept_.clear();
    stepBytes_ = 0;
}

QImage UndoHistory::redoState(std::size_t index) const {
    QImage image = undoList.current_;
    const std::deque<StateDelta>& redone = redoList.steps_;
    for (std::size_t k = redone.size(); k-- > index;)
        applyForward(image, redone[k]);
    return image;
}

std::size_t UndoHistory::bytesHeld() const {
    return std::size_t(undoList.current_.sizeInBytes()) + stepBytes_;
}

void UndoHistory::setCeiling(std::size_t bytes) {
    ceiling_ = bytes;
    keepUnderCeiling();
}

void UndoHistory::keepUnderCeiling() {
    if (bytesHeld() <= ceiling_)
        return;
    // The oldest states go first: the front of the undo list, and once only the current state
    // is left there, the state undone first.
    while (bytesHeld() > ceiling_ && !undoList.steps_.empty()) {
        stepBytes_ -= undoList.steps_.front().bytes();
        undoList.steps_.pop_front();
        undoList.kept_.pop_front();
    }
    while (bytesHeld() > ceiling_ && !redoList.steps_.empty()) {
        stepBytes_ -= redoList.steps_.front().bytes();
        redoList.steps_.pop_front();
        redoList.kept_.pop_front();
    }
    undoEnabled = undoList.size() > 1;
    redoEnabled = redoEnabled && !redoList.empty();
}

void UndoHistory::updateButtons() {
    undoEnabled = undoList.size() > 1;
    redoEnabled = !redoList.empty();
}

std::size_t historyCeilingFromSetting(const QString& megabytes) {
    bool ok = false;
    const qulonglong value = megabytes.trimmed().toULongLong(&ok);
    // Past this the byte count would not fit; nobody means that much.
    constexpr qulonglong largest = qulonglong(1) << 40;
    if (!ok || value == 0 || value > largest)
        return UndoHistory::defaultCeiling;
    return std::size_t(value) << 20;
}
