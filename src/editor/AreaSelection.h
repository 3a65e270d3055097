#pragma once

#include "editor/Changes.h"
#include "tools/Block.h"
#include "tools/Gesture.h"

#include <QRect>
#include <optional>

class Workspace;

// The area selection: the marching outline, the selected cells and the block captured from
// them or pasted, its drag and drop, and the keys that end it. Dropping a block or ending the
// selection asks the owner to choose the area tool again, which starts the selection over.
class AreaSelection {
public:
    enum class Stage {
        Armed,    // nothing selected: a press begins a rubber band
        Captured, // the selected cells are held as a block: a left press drags it
        Released, // selected, the block let go by a right click: a release captures it again
        Floating, // a pasted block waits at its outline to be dragged into place
    };

    AreaSelection(Workspace& workspace, ChangeLog& log);

    Stage stage() const { return stage_; }
    // The marching outline in view pixels, while it is shown.
    const std::optional<QRect>& outline() const { return outline_; }
    // 0 or 1: the outline's dash pattern, which alternates with each tick.
    int marchPhase() const { return marchPhase_; }
    bool marching() const { return marching_; }
    // The selected cells, right and bottom inclusive: what a capture takes, and what a move, cut
    // and Delete clear. Empty before the first capture.
    QRect selectedCells() const { return selectedCells_; }
    const block::Block& block() const { return block_; }
    // Strictly inside the shown outline.
    bool outlineContains(QPoint p) const;
    // Selected cells are shown: the outline marks cells, captured or not, and no band or paste.
    bool shown(bool bandInProgress) const;

    // A block drawn away from the work image: pasted and floating, or dragged.
    bool blockFloats() const {
        return outline_ && !block_.isNull() &&
               (stage_ == Stage::Floating || (!marching_ && stage_ != Stage::Armed));
    }
    // The cell size changed: the outline marks the same cells at the new size.
    void viewRescaled(const ViewMapping& before);

    // Ends everything: the block leaves the view, nothing is selected or floating.
    void clear();
    // The area tool was chosen: the outline marches and a press begins a band.
    void arm();
    // The marching timer's tick.
    void marchingTick();
    // A right click inside a captured selection lets the block go.
    void release() { stage_ = Stage::Captured == stage_ ? Stage::Released : stage_; }

    gesture::RubberBand beginRubberBand(QPoint pointer);
    void updateRubberBand(gesture::RubberBand& band, QPoint pointer);
    // The band's release selects and captures the cells inside it; a release without a band
    // captures the selected cells again.
    void finishRubberBand(bool bandInProgress);

    // Selects and captures `cells` as a band around them would (Ctrl+A: the whole image).
    void selectCells(const QRect& cells);
    // An arrow key: a selected block moves by `cells`, one history state, and stays selected at
    // its new place; a floating paste moves with it, still floating. False when there is no
    // block to move, or the move would take a selected block past the image's edge or
    // a floating one off the view.
    bool nudgeBlock(QPoint cells);

    block::Drag beginDrag(QPoint pointer) const;
    // A step of a block or paste drag: the block drawn at its new place in the view.
    void dragStep(block::Drag& drag, QPoint pointer);
    // The moved block placed: its source cleared and the block stamped, one history state.
    void dropSelectedBlock();
    // The pasted block placed where its outline lies, one history state.
    void dropPastedBlock();
    // Puts a pasted block on the view at the top-left corner, floating.
    void floatPastedBlock(block::Block pasted);
    // Delete: the selected cells become transparent, one history state.
    void clearSelectedCells();

private:
    void showOutline(const QRect& outline);
    void takeBlockOffView();
    // `alsoChanged`: cells the drop changed besides the stamped ones, in the same state.
    void dropBlock(const QRect& targetCells, const QRect& alsoChanged = {});
    // Takes the selected block out of the work image: what lay under it shows again. Returns the
    // cells written.
    QRect liftBlock();

    Workspace& workspace_;
    ChangeLog& log_;
    Stage stage_ = Stage::Armed;
    bool marching_ = false;
    std::optional<QRect> outline_;
    int marchPhase_ = 0;
    QRect selectedCells_;
    block::Block block_;
    // The view pixels where the block is drawn over the view's stored picture while it floats or
    // is dragged; empty when it is not drawn.
    QRect blockInView_;
    // After an arrow key moved the selected block: the work image without the block, so that
    // the next move shows again what the block covered.
    std::optional<QImage> imageUnderBlock_;
};
