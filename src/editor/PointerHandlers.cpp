// The expanded view's pointer handlers: they decide which tool a press, a move and a release go
// to. The area selection and the shapes have their branches here in the order the dispatch
// needs; their gestures live beside this file.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "editor/Workspace.h"
#include "model/AppError.h"
#include "model/Raster.h"
#include "tools/FloodFill.h"
#include "tools/PixelTools.h"

void PointerTools::picContainer_MouseDown(int button, int, int x, int y) {
    const bool redoWasEnabled = workspace_.history.redoEnabled;
    workspace_.history.notePress();
    if (redoWasEnabled)
        log_.add(Change::Tools);

    if (viewCursor == ToolCursor::picPencil && selection.pasteFloating)
        return;
    if (button == 2 && selection.selectionCaptured && overlay.strictlyInsideShRect({x, y})) {
        selection.selectionCaptured = false;
        return;
    }
    if (viewCursor == ToolCursor::picHand && selection.pasteFloating) {
        beginPasteDrag(x, y);
        return;
    }
    if (button == 1 && selection.selectionCaptured) {
        beginBlockDrag(x, y);
        return;
    }
    if (flags.selectToolOn) {
        if (button == 2)
            return;
        if (selection.selectArmed) {
            beginRubberBand(x, y);
            return;
        }
    }
    if (flags.pickerOn) {
        pickerPress(button, x, y);
        return;
    }

    if (flags.textToolOn)
        textPress(button, x, y);
    if (flags.floodToolOn)
        floodPress(button, x, y);
    if (flags.lineToolOn) {
        beginLine(button, x, y);
    } else if (flags.rectToolOn || flags.filledRectToolOn) {
        beginBox(button, x, y);
    } else if (flags.ellipseToolOn || flags.filledEllipseToolOn) {
        beginEllipse(button, x, y);
    } else if (flags.paintToolOn) {
        // The press paints the cell under the pointer, so that a click sets one pixel; the
        // moves join on from it.
        gesture.strokeActive = true;
        gesture.strokeCell.reset();
        pencilStep(button, x, y);
    }
}

void PointerTools::picContainer_MouseMove(int button, int shift, int x, int y) {
    if (gesture.selectionDone && overlay.strictlyInsideShRect({x, y}))
        setViewCursor(ToolCursor::picHand);
    else if (viewCursor == ToolCursor::picHand)
        setViewCursor(ToolCursor::picPencil);

    if (button == 2 && flags.selectToolOn)
        return;

    lblMsePos = pixeltools::positionCaption(x, y, workspace_.doc.cellSize);
    readViewColour(x, y);
    log_.add(Change::Status);

    if (button == 1 && selection.pasteDragActive) {
        pasteDragStep(x, y);
        return;
    }
    if (button == 1 && selection.selectionCaptured) {
        blockDragStep(x, y);
        return;
    }
    if (flags.selectToolOn) {
        updateRubberBand(x, y);
        return;
    }
    if (flags.pickerOn || flags.floodToolOn)
        return;
    if (gesture.lineDragActive)
        linePreview(button, shift, x, y);
    else if ((flags.rectToolOn || flags.filledRectToolOn) && gesture.boxDragActive)
        boxPreview(button, shift, x, y);
    else if ((flags.ellipseToolOn || flags.filledEllipseToolOn) && gesture.ellipseDragActive)
        ellipsePreview(button, shift, x, y);
    else if (flags.paintToolOn && gesture.strokeActive)
        pencilStep(button, x, y);
}

void PointerTools::picContainer_MouseUp(int button, int shift, int x, int y) {
    try {
        if (button == 2 && flags.selectToolOn)
            return;
        if ((viewCursor == ToolCursor::picPencil && selection.pasteFloating) || flags.pickerOn ||
            flags.floodToolOn)
            return;
        if (selection.pasteDragActive && viewCursor == ToolCursor::picHand) {
            dropPastedBlock(x, y);
            return;
        }
        if (button == 1 && selection.selectionCaptured) {
            dropSelectedBlock(x, y);
            return;
        }
        if (flags.selectToolOn) {
            finishRubberBand(x, y);
            return;
        }
        if (flags.lineToolOn) {
            finishLine(button, shift, x, y);
        } else if (flags.rectToolOn || flags.filledRectToolOn) {
            finishBox(button, shift, x, y);
        } else if (flags.ellipseToolOn || flags.filledEllipseToolOn) {
            finishEllipse(button, shift, x, y);
        } else {
            if (flags.paintToolOn)
                endStroke();
            else
                workspace_.copyWorkImageToSlot();
        }
    } catch (const AppError&) {
        // The release ends where it failed, without a message; only a half-drawn ellipse
        // preview is taken away.
        if (gesture.ellipseDragActive)
            abandonEllipse();
    }
}

void PointerTools::picReal_MouseMove(int, int, int x, int y) {
    if (!workspace_.doc.workImage.rect().contains(x, y))
        return;
    colours_.readOut(pixels::picked(raster::pixelAt(workspace_.doc.workImage, x, y),
                                    workspace_.doc.transparentColor));
    log_.add(Change::Status);
}

void PointerTools::Form_MouseMove() {
    lblMsePos.clear();
    colours_.lblRGB.clear();
    log_.add(Change::Status);
}

void PointerTools::readViewColour(int x, int y) {
    // While a button is held the pointer may leave the view; off it there is no colour to read.
    if (workspace_.view.raster.rect().contains(x, y)) {
        const Colour c = raster::at(workspace_.view.raster, x, y);
        if (c != colours::grid)
            colours_.colorUnderMouse = c;
    }
    colours_.showColorUnderMouse();
}

void PointerTools::pencilStep(int button, int x, int y) {
    IconDocument& doc = workspace_.doc;
    doc.modified = true;
    gesture.strokeColor = flags.eraserOn ? doc.transparentColor : colours_.forButton(button);
    const std::optional<QPoint> cell = workspace_.mapping().cellAt({x, y});
    if (!cell)
        return;
    // A fast hand reports cells far apart: the segment from the previous cell closes the gap.
    const std::vector<QPoint> cells = gesture.strokeCell
                                          ? pixeltools::cellsBetween(*gesture.strokeCell, *cell)
                                          : std::vector<QPoint>{*cell};
    gesture.strokeCell = cell;
    const QRect changed = pixeltools::paintCells(
        doc.workImage, cells, pixels::painted(gesture.strokeColor, doc.transparentColor));
    gesture.strokeCells |= changed;
    workspace_.showCells(changed);
}

void PointerTools::endStroke() {
    gesture.strokeActive = false;
    gesture.strokeCell.reset();
    workspace_.commit(gesture.strokeCells);
    gesture.strokeCells = {};
}

void PointerTools::floodPress(int button, int x, int y) {
    workspace_.doc.modified = true;
    shapeStyle.workFillSolid = true;
    const ViewMapping mapping = workspace_.mapping();
    // Without a grid the fill starts at the pixel the view shows under the pointer, where the
    // pencil would paint, not one pixel beside it.
    const std::optional<QPoint> shown =
        mapping.cellSize <= 1 ? mapping.cellAt({x, y}) : std::nullopt;
    const QRect changed =
        floodFill(workspace_.doc.workImage, shown ? *shown : mapping.cellFloor({x, y}),
                  pixels::painted(colours_.forButton(button), workspace_.doc.transparentColor));
    finishEdit(changed);
}

void PointerTools::pickerPress(int button, int x, int y) {
    if (!workspace_.view.raster.rect().contains(x, y))
        return;
    const Colour shown = raster::at(workspace_.view.raster, x, y);
    if (shown == colours::grid)
        return;
    // Where the view shows an image pixel, blended over the transparent colour, the picker takes
    // the pixel's own colour.
    Colour c = shown;
    const QImage& work = workspace_.doc.workImage;
    const std::optional<QPoint> cell = workspace_.mapping().cellAt({x, y});
    if (cell && work.rect().contains(*cell)) {
        const QRgb pixel = raster::pixelAt(work, cell->x(), cell->y());
        if (Colour::fromQRgb(raster::shownOver(pixel, workspace_.view.background)) == shown)
            c = pixels::picked(pixel, workspace_.doc.transparentColor);
    }
    colours_.setForButton(button, c);
    log_.add(Change::Colours);
}

void PointerTools::finishEdit(const QRect& changedCells) {
    workspace_.showCells(changedCells);
    workspace_.commit(changedCells);
}
