// The line, box and ellipse gestures: begin on the press, preview on each move, draw on the
// release. The preview and the release take their cells from the same drag, so the preview
// shows exactly what the release paints.
#include "edit/ColourState.h"
#include "editor/PointerTools.h"
#include "editor/Workspace.h"

shapes::Drag PointerTools::shapeDrag(const gesture::ShapeDrag& begun,
                                     Qt::KeyboardModifiers modifiers, QPoint at) const {
    shapes::Drag drag;
    switch (tool_) {
    case Tool::FilledRectangle:
    case Tool::Rectangle:
        drag.tool = shapes::Tool::Box;
        break;
    case Tool::FilledEllipse:
    case Tool::Ellipse:
        drag.tool = shapes::Tool::Ellipse;
        break;
    default:
        drag.tool = shapes::Tool::Line;
        break;
    }
    drag.filled = tool_ == Tool::FilledRectangle || tool_ == Tool::FilledEllipse;
    drag.start = begun.start;
    drag.pointer = at;
    drag.square = modifiers.testFlag(Qt::ShiftModifier);
    return drag;
}

void PointerTools::showShapePreview(const shapes::Drag& drag, MouseButton button) {
    const ViewMapping mapping = workspace_.mapping();
    const QRect old = shapes::viewBounds(overlay_.previewCells, mapping);
    overlay_.previewCells = shapes::dragCells(drag, mapping);
    overlay_.previewColour = colours_.forButton(button);
    log_.addOverlay(old | shapes::viewBounds(overlay_.previewCells, mapping));
}

void PointerTools::hideShapePreview() {
    log_.addOverlay(shapes::viewBounds(overlay_.previewCells, workspace_.mapping()));
    overlay_.previewCells.clear();
}

// After a command has ended the drag, the start point it would draw from is stale: the release
// draws nothing. An ellipse narrower than one cell has no cells and draws nothing either.
void PointerTools::finishShape(const gesture::ShapeDrag* begun, MouseButton button,
                               Qt::KeyboardModifiers modifiers, QPoint at) {
    const shapes::Spans cells =
        begun ? shapes::dragCells(shapeDrag(*begun, modifiers, at), workspace_.mapping())
              : shapes::Spans{};
    if (cells.empty())
        workspace_.copyWorkImageToSlot();
    else
        finishEdit(shapes::paintSpans(workspace_.doc.workImage, cells, colours_.forButton(button)));
    hideShapePreview();
}
