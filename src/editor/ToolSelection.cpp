// Choosing a tool: each choice ends the area selection, then marks the tool's button and gives
// the view the tool's cursor.
#include "editor/AreaSelection.h"
#include "editor/PointerTools.h"
#include "editor/Workspace.h"

namespace {
// Gives the pointer cursor for each tool; the drawing and shape tools fall out of the switch and
// share the pencil cursor.
ToolCursor cursorOf(Tool tool) {
    switch (tool) {
    case Tool::Eraser:
        return ToolCursor::Eraser;
    case Tool::FloodFill:
        return ToolCursor::Flood;
    case Tool::Text:
        return ToolCursor::Text;
    case Tool::AreaSelection:
        return ToolCursor::Select;
    case Tool::ColourPicker:
        return ToolCursor::Picker;
    case Tool::Pencil:
    case Tool::Line:
    case Tool::FilledEllipse:
    case Tool::Ellipse:
    case Tool::FilledRectangle:
    case Tool::Rectangle:
        break;
    }
    return ToolCursor::Pencil;
}
} // namespace

PointerTools::PointerTools(Workspace& workspace, AreaSelection& selection, TextCommand& text,
                           ColourState& colours, ChangeLog& log)
    : workspace_(workspace), selection_(selection), text_(text), colours_(colours), log_(log) {}

// Only the selection's own gestures (rubber band, block drag, paste drag) are dropped here; a
// stroke or shape drag in progress is left for endGesture.
void PointerTools::resetTools() {
    selection_.clear();
    if (std::holds_alternative<gesture::RubberBand>(gesture_) ||
        std::holds_alternative<gesture::BlockDrag>(gesture_) ||
        std::holds_alternative<gesture::PasteDrag>(gesture_))
        gesture_ = gesture::None{};
    // The view shows the work image as it is: that is the picture a block drag restores.
    workspace_.view.storePicture();
    log_.add(ChangeFlags(Change::Tools) | Change::Overlay);
}

// resetTools runs first so that the old selection ends before arm() starts the area tool afresh;
// choosing the area tool again therefore restarts it.
void PointerTools::chooseTool(Tool tool) {
    resetTools();
    tool_ = tool;
    highlightToolButton(faces_, tool);
    cursor_ = cursorOf(tool);
    if (tool == Tool::AreaSelection)
        selection_.arm();
    log_.add(ChangeFlags(Change::Focus) | Change::Tools);
}

void PointerTools::endGesture() {
    // endStroke needs the stroke, so it runs before the gesture is reset below.
    if (auto* stroke = std::get_if<gesture::Stroke>(&gesture_))
        endStroke(*stroke);
    if (std::holds_alternative<gesture::Stroke>(gesture_) ||
        std::holds_alternative<gesture::ShapeDrag>(gesture_))
        gesture_ = gesture::None{};
    hideShapePreview();
}

// Re-choosing the area tool after a slot switch clears it and arms it again on the new image.
void PointerTools::slotSwitched() {
    if (tool_ == Tool::AreaSelection)
        chooseTool(Tool::AreaSelection);
}

void PointerTools::historyStepping() {
    using Stage = AreaSelection::Stage;
    // Only a captured or released block is dropped before an undo or redo; in any other stage the
    // selection is left as it is.
    if (selection_.stage() == Stage::Captured || selection_.stage() == Stage::Released)
        chooseTool(Tool::AreaSelection);
}

void PointerTools::colourChosenByHand() {
    // A colour chosen by hand turns the eraser back into the pencil; every other tool stays.
    if (tool_ == Tool::Eraser)
        tool_ = Tool::Pencil;
    log_.add(Change::Tools);
}

void PointerTools::setCursor(ToolCursor cursor) {
    // A tools change is logged only when the cursor actually differs.
    if (cursor_ == cursor)
        return;
    cursor_ = cursor;
    log_.add(Change::Tools);
}
