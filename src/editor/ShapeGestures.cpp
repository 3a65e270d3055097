// The line, box and ellipse gestures: begin on the press, preview on each move, draw on the
// release. The preview and the release take their cells from the same drag, so the preview
// shows exactly what the release paints.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "editor/Workspace.h"

void PointerTools::beginShapeDrag(bool& dragActive, int x, int y) {
    dragActive = true;
    gesture.dragStartX = x;
    gesture.dragStartY = y;
}

void PointerTools::beginLine(int, int x, int y) {
    beginShapeDrag(gesture.lineDragActive, x, y);
}
void PointerTools::beginBox(int, int x, int y) {
    beginShapeDrag(gesture.boxDragActive, x, y);
}
void PointerTools::beginEllipse(int, int x, int y) {
    beginShapeDrag(gesture.ellipseDragActive, x, y);
}

shapes::Drag PointerTools::shapeDrag(int shift, int x, int y) const {
    shapes::Drag drag;
    if (flags.lineToolOn) {
        drag.tool = shapes::Tool::Line;
    } else if (flags.rectToolOn || flags.filledRectToolOn) {
        drag.tool = shapes::Tool::Box;
        drag.filled = flags.filledRectToolOn;
    } else {
        drag.tool = shapes::Tool::Ellipse;
        drag.filled = flags.filledEllipseToolOn;
    }
    drag.start = {gesture.dragStartX, gesture.dragStartY};
    drag.pointer = {x, y};
    drag.square = (shift & 1) != 0;
    return drag;
}

void PointerTools::showShapePreview(const shapes::Drag& drag, int button) {
    const ViewMapping mapping = workspace_.mapping();
    const QRect old = shapes::viewBounds(overlay.previewCells, mapping);
    overlay.previewCells = shapes::dragCells(drag, mapping);
    overlay.previewColour = colours_.forButton(button);
    if (drag.tool == shapes::Tool::Line)
        overlay.Line2 = shapes::line2(drag, mapping);
    else
        overlay.Shape1 = shapes::shape1(drag, mapping);
    log_.addOverlay(old | shapes::viewBounds(overlay.previewCells, mapping));
}

void PointerTools::hideShapePreview() {
    log_.addOverlay(shapes::viewBounds(overlay.previewCells, workspace_.mapping()));
    overlay.previewCells.clear();
    overlay.Line2.reset();
    overlay.Shape1.reset();
}

bool PointerTools::paintShape(const shapes::Drag& drag, int button) {
    const shapes::Spans cells = shapes::dragCells(drag, workspace_.mapping());
    if (cells.empty())
        return false;
    finishEdit(shapes::paintSpans(
        workspace_.doc.workImage, cells,
        pixels::painted(colours_.forButton(button), workspace_.doc.transparentColor)));
    return true;
}

void PointerTools::linePreview(int button, int shift, int x, int y) {
    showShapePreview(shapeDrag(shift, x, y), button);
}
void PointerTools::boxPreview(int button, int shift, int x, int y) {
    showShapePreview(shapeDrag(shift, x, y), button);
}
void PointerTools::ellipsePreview(int button, int shift, int x, int y) {
    showShapePreview(shapeDrag(shift, x, y), button);
}

// A release draws only the drag its own press began: after a command has ended the drag, the
// start point it would draw from is stale.
void PointerTools::finishLine(int button, int shift, int x, int y) {
    workspace_.doc.modified = true;
    const bool drawn = gesture.lineDragActive && paintShape(shapeDrag(shift, x, y), button);
    if (!drawn)
        workspace_.copyWorkImageToSlot();
    gesture.lineDragActive = false;
    hideShapePreview();
}

void PointerTools::finishBox(int button, int shift, int x, int y) {
    workspace_.doc.modified = true;
    const bool drawn = gesture.boxDragActive && paintShape(shapeDrag(shift, x, y), button);
    if (!drawn)
        workspace_.copyWorkImageToSlot();
    gesture.boxDragActive = false;
    hideShapePreview();
}

// An ellipse narrower than one cell (w = 0) draws nothing and records nothing; `modified` stays
// set, as for any release of a shape.
void PointerTools::finishEllipse(int button, int shift, int x, int y) {
    workspace_.doc.modified = true;
    const bool drawn = gesture.ellipseDragActive && paintShape(shapeDrag(shift, x, y), button);
    if (!drawn)
        workspace_.copyWorkImageToSlot();
    abandonEllipse();
}

void PointerTools::abandonEllipse() {
    gesture.ellipseDragActive = false;
    hideShapePreview();
}
