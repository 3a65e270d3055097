#pragma once

#include "editor/Changes.h"
#include "editor/Overlay.h"
#include "model/MouseButton.h"
#include "tools/Gesture.h"
#include "tools/ShapeDrag.h"
#include "tools/ToolState.h"

#include <QString>

class AreaSelection;
struct ColourState;
class TextCommand;
class Workspace;

// The tools of the expanded view: which tool is chosen, the gesture in progress, the shape
// previews above the view, the view's cursor and the pointer's read-out, and the press, move and
// release that drive them. The area selection and the text tool are parts of their own.
class PointerTools {
public:
    PointerTools(Workspace& workspace, AreaSelection& selection, TextCommand& text,
                 ColourState& colours, ChangeLog& log);

    Tool tool() const { return tool_; }
    const Gesture& gesture() const { return gesture_; }
    const Overlay& overlay() const { return overlay_; }
    const ToolButtonFaces& buttonFaces() const { return faces_; }
    ToolCursor cursor() const { return cursor_; }
    // The pointer's cell over the view, as the status line shows it.
    const QString& pointerPosition() const { return pointerPosition_; }
    bool bandInProgress() const { return std::holds_alternative<gesture::RubberBand>(gesture_); }

    // Every change of tool ends the area selection and marks the tool's button.
    void chooseTool(Tool tool);
    // Ends the area selection without choosing another tool.
    void resetTools();
    // A colour chosen by hand is meant to be painted: an eraser now paints like the pencil.
    void colourChosenByHand();
    // Before every command: a stroke in progress is committed as if released, a shape drag is
    // abandoned and its preview taken away.
    void endGesture();
    // After a slot switch: the area tool starts over on the new image.
    void slotSwitched();
    // Before Undo and Redo: a selected block was taken from the image they replace, so the
    // selection ends. A floating paste is in no image and stays.
    void historyStepping();

    // Escape: a floating paste goes without being placed, a selection ends where it is.
    void cancelSelection();
    // Delete: the selected cells become transparent, one history state.
    void deleteSelection();
    // Ctrl+A: the area tool with the whole image selected.
    void selectAll();
    // The arrow keys: a selected or floating block moves by `cells`.
    void nudgeBlock(QPoint cells);
    // Puts a pasted block on the view, floating, with the area tool chosen.
    void floatPastedBlock(block::Block pasted);

    // The pointer over the view, the work image and the window (PointerHandlers.cpp).
    void viewPressed(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void viewMoved(MouseButton held, Qt::KeyboardModifiers modifiers, QPoint at);
    void viewReleased(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void workImageHovered(QPoint at);
    void pointerLeftView();

private:
    void setCursor(ToolCursor cursor);
    void readViewColour(QPoint at);
    void pencilStep(gesture::Stroke& stroke, MouseButton button, QPoint at);
    void endStroke(const gesture::Stroke& stroke);
    void floodPress(MouseButton button, QPoint at);
    void pickerPress(MouseButton button, QPoint at);
    void finishEdit(const QRect& changedCells = {});
    void dropBlock(bool pasted);

    // The line and shape tools (ShapeGestures.cpp). Shift held snaps the shape.
    shapes::Drag shapeDrag(const gesture::ShapeDrag& drag, Qt::KeyboardModifiers modifiers,
                           QPoint at) const;
    void showShapePreview(const shapes::Drag& drag, MouseButton button);
    void hideShapePreview();
    // A release draws only the drag its own press began (`drag`, null after a command ended it).
    void finishShape(const gesture::ShapeDrag* drag, MouseButton button,
                     Qt::KeyboardModifiers modifiers, QPoint at);

    Workspace& workspace_;
    AreaSelection& selection_;
    TextCommand& text_;
    ColourState& colours_;
    ChangeLog& log_;

    Tool tool_ = Tool::Pencil;
    Gesture gesture_;
    Overlay overlay_;
    ToolButtonFaces faces_;
    ToolCursor cursor_ = ToolCursor::Pencil;
    QString pointerPosition_;
};
