// The area selection's gestures: the rubber band and its capture, dragging a captured or pasted
// block and dropping it, the marching outline, and the keys that end a selection.
#include "editor/PointerTools.h"

#include "editor/Workspace.h"
#include "model/Raster.h"

void PointerTools::Timer1_Timer() {
    if (!selection.Timer1Running)
        return;
    overlay.marchPhase = overlay.marchPhase == 0 ? 1 : 0;
    if (overlay.shRect)
        log_.add(Change::Marching);
}

void PointerTools::showShRect(const QRect& outline) {
    // Only the old and the new outline are repainted: this runs on every pointer move.
    log_.addOverlay(overlay.shRect.value_or(QRect()) | outline);
    overlay.shRect = outline;
}

bool PointerTools::selectionShown() const {
    return overlay.shRect && !selection.pasteFloating && !selection.rubberBandActive &&
           !selection.selectedCells().isEmpty();
}

void PointerTools::beginRubberBand(int x, int y) {
    // A floating paste is placed or dropped before anything new is selected.
    if (selection.pasteFloating)
        return;
    selection.rubberBandActive = true;
    gesture.selectionDone = false;
    selection.band = block::beginBand({x, y}, workspace_.doc.cellSize);
    if (overlay.shRect) {
        overlay.shRect->setSize({0, 0});
        log_.add(Change::Overlay);
    }
}

void PointerTools::updateRubberBand(int x, int y) {
    block::updateBand(selection.band, {x, y}, workspace_.doc.cellSize,
                      workspace_.view.raster.size());
    if (!selection.rubberBandActive)
        return;
    showShRect(block::bandOutline(selection.band,
                                  overlay.shRect.value_or(QRect(selection.band.anchor, QSize()))));
}

void PointerTools::finishRubberBand(int, int) {
    const ViewMapping mapping = workspace_.mapping();
    if (selection.rubberBandActive) {
        selection.rubberBandActive = false;
        gesture.selectionDone = true;
        const QRect cells = overlay.shRect ? block::cellsInside(*overlay.shRect, mapping) : QRect();
        log_.add(Change::Overlay);
        if (cells.isEmpty()) {
            // A band without width or height selects nothing: the tool stays armed.
            overlay.shRect.reset();
            return;
        }
        workspace_.view.storePicture();
        overlay.shRect = mapping.outline(cells);
        selection.selSrcLeft = cells.left();
        selection.selSrcRight = cells.right();
        selection.selSrcTop = cells.top();
        selection.selSrcBottom = cells.bottom();
        selection.selectArmed = false;
    }
    // After a release of the capture, the next press and release take the same cells again.
    const QRect cells = selection.selectedCells().intersected(workspace_.doc.workImage.rect());
    if (cells.isEmpty())
        return;
    selection.block = block::capture(workspace_.doc.workImage, cells);
    selection.selectionCaptured = true;
}

void PointerTools::beginPasteDrag(int x, int y) {
    selection.pasteDragActive = true;
    beginBlockDrag(x, y);
}

void PointerTools::beginBlockDrag(int x, int y) {
    if (overlay.shRect)
        selection.drag = block::beginDrag({x, y}, *overlay.shRect, workspace_.mapping());
}

void PointerTools::pasteDragStep(int x, int y) {
    moveBlockInView(x, y);
}

void PointerTools::blockDragStep(int x, int y) {
    moveBlockInView(x, y);
}

void PointerTools::moveBlockInView(int x, int y) {
    if (!overlay.shRect)
        return;
    const std::optional<QPoint> topLeft =
        block::dragStep(selection.drag, {x, y}, workspace_.mapping());
    if (!topLeft)
        return;
    if (selection.Timer1Running) {
        selection.Timer1Running = false;
        log_.add(Change::Tools);
    }
    showShRect(overlay.shRect->translated(*topLeft - overlay.shRect->topLeft()));
    // A selected block still shows at its origin: that is part of the view's stored picture.
    ExpandedView& view = workspace_.view;
    log_.addPixels(block::moveInView(view.raster, view.picture, selection.blockInView,
                                     *overlay.shRect, selection.block));
    selection.blockInView = overlay.shRect->intersected(view.raster.rect());
}

void PointerTools::takeBlockOffView() {
    ExpandedView& view = workspace_.view;
    if (!selection.blockInView.isEmpty() && view.picture.size() == view.raster.size())
        log_.addPixels(raster::stretchDraw(view.raster, selection.blockInView, view.picture,
                                           selection.blockInView));
    selection.blockInView = {};
}

void PointerTools::dropSelectedBlock(int, int) {
    Workspace& w = workspace_;
    const QPoint destination = w.mapping().cellOf(overlay.shRect->topLeft());
    // Two states: the source cleared, then the block placed.
    w.commit(block::clearCells(w.doc.workImage, selection.selectedCells()));
    w.doc.modified = true;
    dropBlock(QRect(destination, selection.block.size()));
}

void PointerTools::dropPastedBlock(int, int) {
    const ViewMapping mapping = workspace_.mapping();
    const QRect outline = *overlay.shRect;
    const QPoint destination = mapping.cellOf(outline.topLeft());
    // The Large slot takes the block at its own size; the others stretch it over the cells the
    // outline spans, which are as many while the cell size has not changed since the paste.
    QSize size = selection.block.size();
    if (workspace_.selectors.selected != SlotKind::Large) {
        const QPoint end =
            mapping.cellOf(outline.topLeft() + QPoint(outline.width(), outline.height()));
        size = QSize(end.x() - destination.x(), end.y() - destination.y());
    }
    dropBlock(QRect(destination, size));
}

void PointerTools::dropBlock(const QRect& targetCells) {
    Workspace& w = workspace_;
    w.commit(block::stamp(w.doc.workImage, targetCells, selection.block));
    // The block was drawn over grid lines too: the whole view is repainted from the image.
    selection.blockInView = {};
    w.PaintDown();
    cmdRegion_Click();
}

void PointerTools::floatPastedBlock(block::Block pasted) {
    cmdRegion_Click();
    selection.pasteFloating = true;
    selection.pasteDragActive = false;
    selection.block = std::move(pasted);
    const QRect outline = workspace_.mapping().outline(QRect(QPoint(0, 0), selection.block.size()));
    overlay.shRect = outline;
    log_.add(Change::Overlay);
    ExpandedView& view = workspace_.view;
    log_.addPixels(block::stamp(view.raster, outline, selection.block));
    selection.blockInView = outline.intersected(view.raster.rect());
}

void PointerTools::cancelSelection() {
    if (flags.selectToolOn && (overlay.shRect || selection.pasteFloating))
        cmdRegion_Click();
}

void PointerTools::deleteSelection() {
    if (selection.pasteFloating) {
        cancelSelection();
        return;
    }
    if (!flags.selectToolOn || !selectionShown())
        return;
    Workspace& w = workspace_;
    const QRect cleared = block::clearCells(w.doc.workImage, selection.selectedCells());
    w.doc.modified = true;
    w.showCells(cleared);
    w.commit(cleared);
    cmdRegion_Click();
}
