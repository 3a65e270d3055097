// The tool buttons of the main window: each click resets the tools and the selection, then sets
// its own flags, marks its button and gives the view its cursor.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "editor/Workspace.h"

PointerTools::PointerTools(Workspace& workspace, ColourState& colours, Messages& messages,
                           ChangeLog& log)
    : workspace_(workspace), colours_(colours), messages_(messages), log_(log) {}

void PointerTools::ResetTools() {
    flags = {};
    selection = {};
    overlay.shRect.reset();
    // The view shows the work image as it is: that is the picture a block drag restores.
    workspace_.view.storePicture();
    log_.add(ChangeFlags(Change::Tools) | Change::Overlay);
}

void PointerTools::endGesture() {
    if (gesture.strokeActive)
        endStroke();
    gesture.lineDragActive = gesture.boxDragActive = gesture.ellipseDragActive = false;
    if (!overlay.previewCells.empty()) {
        overlay.previewCells.clear();
        log_.add(Change::Overlay);
    }
}

void PointerTools::slotSwitched() {
    if (flags.selectToolOn)
        cmdRegion_Click();
}

void PointerTools::colourChosenByHand() {
    flags.eraserOn = false;
    log_.add(Change::Tools);
}

void PointerTools::ClearToolButtons() {
    clearToolButtons(toolButtons);
}

void PointerTools::chooseTool(ToolButton button, ToolCursor cursor) {
    ClearToolButtons();
    highlightToolButton(toolButtons, button);
    log_.add(Change::Focus);
    viewCursor = cursor;
    log_.add(Change::Tools);
}

void PointerTools::chooseShapeTool(ToolButton button, ShapeStyle::Kind kind, bool filled) {
    shapeStyle.shape1Kind = kind;
    shapeStyle.shape1Filled = filled;
    shapeStyle.workFillSolid = filled;
    chooseTool(button, ToolCursor::picPencil);
}

void PointerTools::setViewCursor(ToolCursor cursor) {
    if (viewCursor == cursor)
        return;
    viewCursor = cursor;
    log_.add(Change::Tools);
}

void PointerTools::cmdPaint_Click() {
    ResetTools();
    flags.paintToolOn = true;
    chooseTool(ToolButton::cmdPaint, ToolCursor::picPencil);
}

void PointerTools::cmdErase_Click() {
    ResetTools();
    flags.eraserOn = true;
    flags.paintToolOn = true;
    ClearToolButtons();
    highlightToolButton(toolButtons, ToolButton::cmdErase);
    viewCursor = ToolCursor::picEraser;
    log_.add(Change::Focus);
    log_.add(Change::Tools);
}

void PointerTools::cmdLine_Click() {
    ResetTools();
    flags.lineToolOn = true;
    chooseTool(ToolButton::cmdLine, ToolCursor::picPencil);
}

void PointerTools::cmdFlood_Click() {
    ResetTools();
    flags.floodToolOn = true;
    chooseTool(ToolButton::cmdFlood, ToolCursor::picFlood);
}

void PointerTools::cmdFillCircleDraw_Click() {
    ResetTools();
    flags.filledEllipseToolOn = true;
    chooseShapeTool(ToolButton::cmdFillCircleDraw, ShapeStyle::Oval, true);
}

void PointerTools::cmdCircleDraw_Click() {
    ResetTools();
    flags.ellipseToolOn = true;
    chooseShapeTool(ToolButton::cmdCircleDraw, ShapeStyle::Oval, false);
}

void PointerTools::cmdFillBox_Click() {
    ResetTools();
    flags.filledRectToolOn = true;
    chooseShapeTool(ToolButton::cmdFillBox, ShapeStyle::Rectangle, true);
}

void PointerTools::cmdRect_Click() {
    ResetTools();
    flags.rectToolOn = true;
    chooseShapeTool(ToolButton::cmdRect, ShapeStyle::Rectangle, false);
}

void PointerTools::cmdText_Click() {
    ResetTools();
    flags.textToolOn = true;
    chooseTool(ToolButton::cmdText, ToolCursor::picA);
}

void PointerTools::cmdRegion_Click() {
    ResetTools();
    viewCursor = ToolCursor::picSelect;
    ClearToolButtons();
    highlightToolButton(toolButtons, ToolButton::cmdRegion);
    log_.add(Change::Focus);
    flags.selectToolOn = true;
    selection.Timer1Running = true;
    selection.selectArmed = true;
    log_.add(Change::Tools);
}

void PointerTools::cmdPicker_Click() {
    ResetTools();
    flags.pickerOn = true;
    chooseTool(ToolButton::cmdPicker, ToolCursor::picColorpicker);
}
