// The tool buttons of the main window: each click resets the tools and the selection, then sets
// its own flags, marks its button and gives the view its cursor.
#include "editor/Editor.h"

void Editor::ResetTools() {
    resetToolState(tools, selection);
    view.clearDrawing();
    PaintDown();
    view.storePicture();
    emit documentChanged();
}

void Editor::ClearToolButtons() {
    clearToolButtons(toolButtons);
}

void Editor::chooseTool(ToolButton button, ToolCursor cursor) {
    ClearToolButtons();
    highlightToolButton(toolButtons, button);
    emit viewFocusRequested();
    viewCursor = cursor;
    emit toolsChanged();
}

void Editor::chooseShapeTool(ToolButton button, ShapeStyle::Kind kind, bool filled) {
    shapeStyle.shape1Kind = kind;
    shapeStyle.shape1Filled = filled;
    shapeStyle.workFillSolid = filled;
    chooseTool(button, ToolCursor::picPencil);
}

void Editor::setViewCursor(ToolCursor cursor) {
    if (viewCursor == cursor)
        return;
    viewCursor = cursor;
    emit toolsChanged();
}

void Editor::cmdPaint_Click() {
    ResetTools();
    tools.paintToolOn = true;
    chooseTool(ToolButton::cmdPaint, ToolCursor::picPencil);
}

void Editor::cmdErase_Click() {
    ResetTools();
    tools.eraserOn = true;
    tools.paintToolOn = true;
    ClearToolButtons();
    highlightToolButton(toolButtons, ToolButton::cmdErase);
    viewCursor = ToolCursor::picEraser;
    emit viewFocusRequested();
    emit toolsChanged();
}

void Editor::cmdLine_Click() {
    ResetTools();
    tools.lineToolOn = true;
    chooseTool(ToolButton::cmdLine, ToolCursor::picPencil);
}

void Editor::cmdFlood_Click() {
    ResetTools();
    tools.floodToolOn = true;
    chooseTool(ToolButton::cmdFlood, ToolCursor::picFlood);
}

void Editor::cmdFillCircleDraw_Click() {
    ResetTools();
    tools.filledEllipseToolOn = true;
    chooseShapeTool(ToolButton::cmdFillCircleDraw, ShapeStyle::Oval, true);
}

void Editor::cmdCircleDraw_Click() {
    ResetTools();
    tools.ellipseToolOn = true;
    chooseShapeTool(ToolButton::cmdCircleDraw, ShapeStyle::Oval, false);
}

void Editor::cmdFillBox_Click() {
    ResetTools();
    tools.filledRectToolOn = true;
    chooseShapeTool(ToolButton::cmdFillBox, ShapeStyle::Rectangle, true);
}

void Editor::cmdRect_Click() {
    ResetTools();
    tools.rectToolOn = true;
    chooseShapeTool(ToolButton::cmdRect, ShapeStyle::Rectangle, false);
}

void Editor::cmdText_Click() {
    ResetTools();
    tools.textToolOn = true;
    chooseTool(ToolButton::cmdText, ToolCursor::picA);
}

void Editor::cmdRegion_Click() {
    ResetTools();
    viewCursor = ToolCursor::picSelect;
    ClearToolButtons();
    highlightToolButton(toolButtons, ToolButton::cmdRegion);
    emit viewFocusRequested();
    tools.selectToolOn = true;
    selection.Timer1Running = true;
    tools.selectArmed = true;
    emit toolsChanged();
}

void Editor::cmdPicker_Click() {
    ResetTools();
    tools.pickerOn = true;
    chooseTool(ToolButton::cmdPicker, ToolCursor::picColorpicker);
}
