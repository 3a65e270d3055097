#pragma once

#include "editor/Changes.h"
#include "editor/Overlay.h"
#include "tools/ToolState.h"

#include <QString>

struct ColourState;
class Messages;
class Workspace;

// The tools of the expanded view: which tool is chosen, the gesture and the area selection in
// progress, the previews above the view, and the press, move and release that drive them.
class PointerTools {
public:
    PointerTools(Workspace& workspace, ColourState& colours, Messages& messages, ChangeLog& log);

    ToolFlags flags;
    GestureState gesture;
    SelectionState selection;
    ShapeStyle shapeStyle;
    Overlay overlay;
    ToolButtonFaces toolButtons;
    ToolCursor viewCursor = ToolCursor::picPencil;
    QString lblMsePos;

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
    void beginPasteDrag(int x, int y);
    void beginBlockDrag(int x, int y);
    void beginRubberBand(int x, int y);
    void pasteDragStep(int x, int y);
    void blockDragStep(int x, int y);
    void updateRubberBand(int x, int y);
    void dropPastedBlock(int x, int y);
    void dropSelectedBlock(int x, int y);
    void finishRubberBand(int x, int y);
    // The branches of the line and shape tools (ShapeGestures.cpp).
    void beginLine(int button, int x, int y);
    void beginBox(int button, int x, int y);
    void beginEllipse(int button, int x, int y);
    void linePreview(int button, int x, int y);
    void boxPreview(int button, int x, int y);
    void ellipsePreview(int button, int x, int y);
    void finishLine(int button, int x, int y);
    void finishBox(int button, int x, int y);
    void finishEllipse(int button, int x, int y);
    void abandonEllipse();
    // The text tool's press (TextPress.cpp).
    void textPress(int button, int x, int y);

    Workspace& workspace_;
    ColourState& colours_;
    Messages& messages_;
    ChangeLog& log_;
};
