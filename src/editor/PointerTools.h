#pragma once

#include "editor/Changes.h"
#include "editor/Overlay.h"
#include "platform/TextEditing.h"
#include "tools/ShapeDrag.h"
#include "tools/ToolState.h"

#include <QString>

struct ColourState;
class Dialogs;
class Messages;
class Workspace;

// The tools of the expanded view: which tool is chosen, the gesture and the area selection in
// progress, the previews above the view, and the press, move and release that drive them.
class PointerTools {
public:
    PointerTools(Workspace& workspace, ColourState& colours, Messages& messages, Dialogs& dialogs,
                 ChangeLog& log);

    ToolFlags flags;
    GestureState gesture;
    SelectionState selection;
    ShapeStyle shapeStyle;
    Overlay overlay;
    ToolButtonFaces toolButtons;
    ToolCursor viewCursor = ToolCursor::picPencil;
    QString lblMsePos;
    // The text tool: the image cell of the last text press, and the text dialog's text, font
    // and colour, which carry over from one use to the next.
    int textX = 0;
    int textY = 0;
    TextEditing text;

    // Tool buttons (ToolSelection.cpp).
    void cmdPaint_Click();
    void cmdErase_Click();
    void cmdLine_Click();
    void cmdFlood_Click();
    void cmdCircleDraw_Click();
    void cmdFillCircleDraw_Click();
    void cmdRect_Click();
    void cmdFillBox_Click();
    void cmdText_Click();
    void cmdRegion_Click();
    void cmdPicker_Click();
    void ResetTools();
    void ClearToolButtons();
    // A colour chosen by hand is meant to be painted: an eraser now paints like the pencil.
    void colourChosenByHand();
    // Before every command: a stroke in progress is committed as if released, a shape drag is
    // abandoned and its preview taken away.
    void endGesture();
    // After a slot switch: the area tool starts over on the new image.
    void slotSwitched();

    // The area selection's timer tick and the keys and commands around it
    // (SelectionGestures.cpp).
    void Timer1_Timer();
    // A selection is shown: the marching rectangle outlines selected cells, captured or not.
    bool selectionShown() const;
    // Puts a block on the view as a floating paste at the top-left corner.
    void floatPastedBlock(block::Block pasted);
    // Escape: a floating paste goes without being placed, a selection ends where it is.
    void cancelSelection();
    // Delete: the selected cells become transparent, one history state.
    void deleteSelection();

    // Pointer over the view and the work image (PointerHandlers.cpp).
    void picContainer_MouseDown(int button, int shift, int x, int y);
    void picContainer_MouseMove(int button, int shift, int x, int y);
    void picContainer_MouseUp(int button, int shift, int x, int y);
    void picReal_MouseMove(int button, int shift, int x, int y);
    void Form_MouseMove();

private:
    void chooseTool(ToolButton button, ToolCursor cursor);
    void chooseShapeTool(ToolButton button, ShapeStyle::Kind kind, bool filled);
    void setViewCursor(ToolCursor cursor);
    void readViewColour(int x, int y);
    void pencilStep(int button, int x, int y);
    void floodPress(int button, int x, int y);
    void pickerPress(int button, int x, int y);
    void finishEdit(const QRect& changedCells = {});
    void endStroke();

    // The branches of the area selection (SelectionGestures.cpp).
    void takeBlockOffView();
    void moveBlockInView(int x, int y);
    // The marching rectangle moved or resized to `outline`.
    void showShRect(const QRect& outline);
    void dropBlock(const QRect& targetCells);
    void beginPasteDrag(int x, int y);
    void beginBlockDrag(int x, int y);
    void beginRubberBand(int x, int y);
    void pasteDragStep(int x, int y);
    void blockDragStep(int x, int y);
    void updateRubberBand(int x, int y);
    void dropPastedBlock(int x, int y);
    void dropSelectedBlock(int x, int y);
    void finishRubberBand(int x, int y);
    // The branches of the line and shape tools (ShapeGestures.cpp). Shift held snaps the shape.
    void beginLine(int button, int x, int y);
    void beginBox(int button, int x, int y);
    void beginEllipse(int button, int x, int y);
    void linePreview(int button, int shift, int x, int y);
    void boxPreview(int button, int shift, int x, int y);
    void ellipsePreview(int button, int shift, int x, int y);
    void finishLine(int button, int shift, int x, int y);
    void finishBox(int button, int shift, int x, int y);
    void finishEllipse(int button, int shift, int x, int y);
    void abandonEllipse();
    void beginShapeDrag(bool& dragActive, int x, int y);
    shapes::Drag shapeDrag(int shift, int x, int y) const;
    void showShapePreview(const shapes::Drag& drag, int button);
    void hideShapePreview();
    // Paints the drag's cells in the colour of `button` and commits them. False when it has no
    // cells (a zero-width ellipse): then nothing is painted and no state recorded.
    bool paintShape(const shapes::Drag& drag, int button);
    // The text tool's press (TextPress.cpp).
    void textPress(int button, int x, int y);

    Workspace& workspace_;
    ColourState& colours_;
    Messages& messages_;
    Dialogs& dialogs_;
    ChangeLog& log_;
};
