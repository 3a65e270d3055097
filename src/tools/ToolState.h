#pragma once

#include "model/Colour.h"
#include "tools/Block.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

// The tool buttons of fra_tools, in their layout order: row by row, left column first.
enum class ToolButton {
    cmdPaint,
    cmdErase,
    cmdLine,
    cmdFlood,
    cmdFillCircleDraw,
    cmdCircleDraw,
    cmdFillBox,
    cmdRect,
    cmdText,
    cmdRegion,
    cmdPicker,
};
inline constexpr int toolButtonCount = 11;

// The pictures the view can show as its pointer. The handlers ask "is it the pencil?" and "is it
// the hand?" by comparing these, so the tools that share the pencil picture all answer yes.
enum class ToolCursor { picPencil, picEraser, picFlood, picHand, picA, picColorpicker, picSelect };

struct ToolButtonInfo {
    ToolButton id;
    const char* name;
    const char* toolTip;
    QPoint topLeftTwips;
};
inline constexpr int toolButtonSideTwips = 330;
inline constexpr int shSelSideTwips = 382;
inline constexpr int shSelOffsetTwips = 30; // the marker sits up and left of the button

const ToolButtonInfo& toolButtonInfo(ToolButton button);

// The tool flags: which tool the view's pointer works with. Every change of tool clears them.
struct ToolFlags {
    bool paintToolOn = false; // pencil or eraser
    bool eraserOn = false;    // with paintToolOn; the colour dialog clears it alone
    bool lineToolOn = false;
    bool floodToolOn = false;
    bool ellipseToolOn = false;
    bool filledEllipseToolOn = false;
    bool rectToolOn = false;
    bool filledRectToolOn = false;
    bool textToolOn = false;
    bool selectToolOn = false;
    bool pickerOn = false;
};

// Gestures in progress. A change of tool leaves them alone; their own release ends them.
struct GestureState {
    bool strokeActive = false;
    bool lineDragActive = false;
    bool boxDragActive = false;
    bool ellipseDragActive = false;
    bool selectionDone = true; // the last rubber band has ended: the hand may show over shRect
    // The view position of the press that began a line, box or ellipse drag.
    int dragStartX = 0;
    int dragStartY = 0;
    Colour strokeColor; // the colour of the stroke's latest move
    // The cell painted by the stroke's latest move: the next move joins on from it.
    std::optional<QPoint> strokeCell;
    QRect strokeCells; // the cells the stroke has painted so far
};

// The area selection: its flags, the marching timer, the band, the selected cells and the block.
// Every change of tool clears all of it (the marching rectangle itself lives in the view's
// overlay).
struct SelectionState {
    bool pasteFloating = false;
    bool rubberBandActive = false;
    bool pasteDragActive = false;
    bool selectionCaptured = false;
    bool selectArmed = false;
    bool Timer1Running = false;
    block::RubberBand band;
    // The selected cells, right and bottom inclusive: what a capture takes, and what a move, cut
    // and Delete clear. Empty before the first capture.
    int selSrcLeft = 0;
    int selSrcRight = -1;
    int selSrcTop = 0;
    int selSrcBottom = -1;
    block::Block block; // picCB
    block::Drag drag;
    // The view pixels where the block is drawn over the view's stored picture while it floats or
    // is dragged; empty when it is not drawn.
    QRect blockInView;

    QRect selectedCells() const {
        return QRect(QPoint(selSrcLeft, selSrcTop), QPoint(selSrcRight, selSrcBottom));
    }
};

// The preview shape Shape1 and the fill style of the work image, set by the shape tools' buttons
// and by the flood fill.
struct ShapeStyle {
    enum Kind { Rectangle, Oval };
    Kind shape1Kind = Rectangle;
    bool shape1Filled = false;
    bool workFillSolid = false;
};

// What the tool buttons show: the white face of the chosen one and the marker shSel.
struct ToolButtonFaces {
    std::optional<ToolButton> white;
    QPoint shSelTwips;
};

// All eleven buttons back to the plain face.
void clearToolButtons(ToolButtonFaces& faces);
// The chosen button: white face and the marker around it.
void highlightToolButton(ToolButtonFaces& faces, ToolButton button);
