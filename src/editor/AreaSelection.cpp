// The area selection's gestures: the rubber band and its capture, dragging a captured or pasted
// block and dropping it, the marching outline, and the keys that end a selection.
#include "editor/AreaSelection.h"

#include "editor/Workspace.h"
#include "model/Raster.h"

AreaSelection::AreaSelection(Workspace& workspace, ChangeLog& log)
    : workspace_(workspace), log_(log) {}

bool AreaSelection::outlineContains(QPoint p) const {
    return outline_ && p.x() > outline_->left() && p.x() < outline_->left() + outline_->width() &&
           p.y() > outline_->top() && p.y() < outline_->top() + outline_->height();
}

bool AreaSelection::shown(bool bandInProgress) const {
    return outline_ && stage_ != Stage::Floating && !bandInProgress && !selectedCells_.isEmpty();
}

void AreaSelection::clear() {
    takeBlockOffView();
    stage_ = Stage::Armed;
    marching_ = false;
    selectedCells_ = {};
    block_ = {};
    imageUnderBlock_.reset();
    if (outline_) {
        outline_.reset();
        log_.add(Change::Overlay);
    }
}

void AreaSelection::viewRescaled(const ViewMapping& before) {
    blockInView_ = {};
    if (!outline_)
        return;
    const QPoint first = before.cellOf(outline_->topLeft());
    const QPoint end =
        before.cellOf(outline_->topLeft() + QPoint(outline_->width(), outline_->height()));
    outline_ = workspace_.mapping().outline(QRect(first, end - QPoint(1, 1)));
}

void AreaSelection::arm() {
    imageUnderBlock_.reset();
    stage_ = Stage::Armed;
    marching_ = true;
}

void AreaSelection::marchingTick() {
    if (!marching_)
        return;
    marchPhase_ = marchPhase_ == 0 ? 1 : 0;
    if (outline_)
        log_.add(Change::Marching);
}

void AreaSelection::showOutline(const QRect& outline) {
    // Only the old and the new outline are repainted: this runs on every pointer move.
    log_.addOverlay(outline_.value_or(QRect()) | outline);
    outline_ = outline;
}

gesture::RubberBand AreaSelection::beginRubberBand(QPoint pointer) {
    if (outline_) {
        outline_->setSize({0, 0});
        log_.add(Change::Overlay);
    }
    return {block::beginBand(pointer, workspace_.cellSize)};
}

void AreaSelection::updateRubberBand(gesture::RubberBand& band, QPoint pointer) {
    block::updateBand(band.band, pointer, workspace_.cellSize, workspace_.view.raster.size());
    showOutline(block::bandOutline(band.band, outline_.value_or(QRect(band.band.anchor, QSize()))));
}

void AreaSelection::finishRubberBand(bool bandInProgress) {
    const ViewMapping mapping = workspace_.mapping();
    if (bandInProgress) {
        const QRect cells = outline_ ? block::cellsInside(*outline_, mapping) : QRect();
        log_.add(Change::Overlay);
        if (cells.isEmpty()) {
            // A band without width or height selects nothing: the tool stays armed.
            outline_.reset();
            return;
        }
        workspace_.view.storePicture();
        outline_ = mapping.outline(cells);
        selectedCells_ = cells;
        imageUnderBlock_.reset();
    }
    // After a release of the capture, the next press and release take the same cells again.
    const QRect cells = selectedCells_.intersected(workspace_.doc.workImage.rect());
    if (cells.isEmpty())
        return;
    block_ = block::capture(workspace_.doc.workImage, cells);
    stage_ = Stage::Captured;
}

void AreaSelection::selectCells(const QRect& cells) {
    const QRect inside = cells.intersected(workspace_.doc.workImage.rect());
    if (inside.isEmpty())
        return;
    log_.addOverlay(outline_.value_or(QRect()));
    workspace_.view.storePicture();
    outline_ = workspace_.mapping().outline(inside);
    log_.addOverlay(*outline_);
    selectedCells_ = inside;
    imageUnderBlock_.reset();
    block_ = block::capture(workspace_.doc.workImage, inside);
    stage_ = Stage::Captured;
    marching_ = true;
    log_.add(Change::Tools);
}

bool AreaSelection::nudgeBlock(QPoint cells) {
    if (!outline_ || block_.isNull() || stage_ == Stage::Armed)
        return false;
    const ViewMapping mapping = workspace_.mapping();
    const QRect outline = outline_->translated(cells * mapping.cellSize);
    if (stage_ == Stage::Floating) {
        if (!outline.intersects(workspace_.view.raster.rect()))
            return false;
        showOutline(outline);
        ExpandedView& view = workspace_.view;
        log_.addPixels(block::moveInView(view.raster, view.picture, blockInView_, outline, block_));
        blockInView_ = outline.intersected(view.raster.rect());
        return true;
    }
    Workspace& w = workspace_;
    const QRect target = selectedCells_.translated(cells);
    if (!w.doc.workImage.rect().contains(target))
        return false; // the block stops at the image's edge
    if (!imageUnderBlock_) {
        imageUnderBlock_ = w.doc.workImage.copy();
        block::clearCells(*imageUnderBlock_, selectedCells_);
    }
    const QRect lifted = liftBlock();
    w.commit(block::stamp(w.doc.workImage, target, block_) | lifted);
    w.redrawView();
    w.view.storePicture();
    selectedCells_ = target;
    showOutline(mapping.outline(target));
    stage_ = Stage::Captured;
    return true;
}

block::Drag AreaSelection::beginDrag(QPoint pointer) const {
    return outline_ ? block::beginDrag(pointer, *outline_, workspace_.mapping()) : block::Drag{};
}

void AreaSelection::dragStep(block::Drag& drag, QPoint pointer) {
    if (!outline_)
        return;
    const std::optional<QPoint> topLeft = block::dragStep(drag, pointer, workspace_.mapping());
    if (!topLeft)
        return;
    if (marching_) {
        marching_ = false;
        log_.add(Change::Tools);
    }
    showOutline(outline_->translated(*topLeft - outline_->topLeft()));
    // A selected block still shows at its origin: that is part of the view's stored picture.
    ExpandedView& view = workspace_.view;
    log_.addPixels(block::moveInView(view.raster, view.picture, blockInView_, *outline_, block_));
    blockInView_ = outline_->intersected(view.raster.rect());
}

void AreaSelection::takeBlockOffView() {
    ExpandedView& view = workspace_.view;
    if (!blockInView_.isEmpty() && view.picture.size() == view.raster.size())
        log_.addPixels(raster::stretchDraw(view.raster, blockInView_, view.picture, blockInView_));
    blockInView_ = {};
}

void AreaSelection::dropSelectedBlock() {
    Workspace& w = workspace_;
    const QPoint destination = w.mapping().cellOf(outline_->topLeft());
    // One state: the block lifted and placed, so that one Undo puts it back.
    const QRect lifted = liftBlock();
    dropBlock(QRect(destination, block_.size()), lifted);
}

QRect AreaSelection::liftBlock() {
    QImage& work = workspace_.doc.workImage;
    if (!imageUnderBlock_)
        return block::clearCells(work, selectedCells_);
    const QRect cells = selectedCells_.intersected(work.rect());
    return raster::stretchDraw(work, cells, *imageUnderBlock_, cells);
}

void AreaSelection::dropPastedBlock() {
    const ViewMapping mapping = workspace_.mapping();
    const QRect outline = *outline_;
    const QPoint destination = mapping.cellOf(outline.topLeft());
    // The Large slot takes the block at its own size; the others stretch it over the cells the
    // outline spans, which are as many while the cell size has not changed since the paste.
    QSize size = block_.size();
    if (workspace_.selectors.selected != SlotKind::Large) {
        const QPoint end =
            mapping.cellOf(outline.topLeft() + QPoint(outline.width(), outline.height()));
        size = QSize(end.x() - destination.x(), end.y() - destination.y());
    }
    dropBlock(QRect(destination, size));
}

void AreaSelection::dropBlock(const QRect& targetCells, const QRect& alsoChanged) {
    Workspace& w = workspace_;
    imageUnderBlock_.reset();
    w.commit(block::stamp(w.doc.workImage, targetCells, block_) | alsoChanged);
    // The block was drawn over grid lines too: the whole view is repainted from the image.
    blockInView_ = {};
    w.redrawView();
}

void AreaSelection::floatPastedBlock(block::Block pasted) {
    stage_ = Stage::Floating;
    block_ = std::move(pasted);
    const QRect outline = workspace_.mapping().outline(QRect(QPoint(0, 0), block_.size()));
    outline_ = outline;
    log_.add(Change::Overlay);
    ExpandedView& view = workspace_.view;
    log_.addPixels(block::stamp(view.raster, outline, block_));
    blockInView_ = outline.intersected(view.raster.rect());
}

void AreaSelection::clearSelectedCells() {
    Workspace& w = workspace_;
    const QRect cleared = block::clearCells(w.doc.workImage, selectedCells_);
    w.showCells(cleared);
    w.commit(cleared);
}
