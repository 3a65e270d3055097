// The expanded view's pointer handlers: they decide which tool a press, a move and a release go
// to. The area selection and the shapes have their branches here in the order the dispatch
// needs; their gestures live beside this file.
#include "editor/Editor.h"

#include "model/Raster.h"
#include "model/AppError.h"
#include "platform/Prompts.h"
#include "tools/FloodFill.h"
#include "tools/PixelTools.h"

void Editor::picContainer_MouseDown(int button, int, int x, int y) {
    const bool redoWasEnabled = history.redoEnabled;
    history.notePress();
    if (redoWasEnabled)
        emit toolsChanged();

    if (viewCursor == ToolCursor::picPencil && tools.pasteFloating)
        return;
    if (button == 2 && tools.selectionCaptured && selection.strictlyInside({x, y})) {
        tools.selectionCaptured = false;
        return;
    }
    if (viewCursor == ToolCursor::picHand && tools.pasteFloating) {
        beginPasteDrag(x, y);
        return;
    }
    if (button == 1 && tools.selectionCaptured) {
        beginBlockDrag(x, y);
        return;
    }
    if (tools.selectToolOn) {
        if (button == 2)
            return;
        if (tools.selectArmed) {
            beginRubberBand(x, y);
            return;
        }
    }
    if (tools.pickerOn) {
        pickerPress(button, x, y);
        return;
    }

    if (tools.textToolOn)
        textPress(button, x, y);
    if (tools.floodToolOn)
        floodPress(button, x, y);
    if (tools.lineToolOn) {
        beginLine(button, x, y);
    } else if (tools.rectToolOn || tools.filledRectToolOn) {
        beginBox(button, x, y);
    } else if (tools.ellipseToolOn || tools.filledEllipseToolOn) {
        beginEllipse(button, x, y);
    } else if (tools.paintToolOn) {
        // Nothing is painted until the pointer moves.
        gesture.strokeActive = true;
        gesture.strokeCell.reset();
    }
}

void Editor::picContainer_MouseMove(int button, int, int x, int y) {
    if (gesture.selectionDone && selection.strictlyInside({x, y}))
        setViewCursor(ToolCursor::picHand);
    else if (viewCursor == ToolCursor::picHand)
        setViewCursor(ToolCursor::picPencil);

    if (button == 2 && tools.selectToolOn)
        return;

    lblMsePos = pixeltools::positionCaption(x, y, doc.cellSize);
    readViewColour(x, y);
    emit statusChanged();

    if (button == 1 && tools.pasteDragActive) {
        pasteDragStep(x, y);
        return;
    }
    if (button == 1 && tools.selectionCaptured) {
        blockDragStep(x, y);
        return;
    }
    if (tools.selectToolOn) {
        updateRubberBand(x, y);
        return;
    }
    if (tools.pickerOn || tools.floodToolOn)
        return;
    if (gesture.lineDragActive)
        linePreview(button, x, y);
    else if ((tools.rectToolOn || tools.filledRectToolOn) && gesture.boxDragActive)
        boxPreview(button, x, y);
    else if ((tools.ellipseToolOn || tools.filledEllipseToolOn) && gesture.ellipseDragActive)
        ellipsePreview(button, x, y);
    else if (tools.paintToolOn && gesture.strokeActive)
        pencilStep(button, x, y);
}

void Editor::picContainer_MouseUp(int button, int, int x, int y) {
    try {
        if (button == 2 && tools.selectToolOn)
            return;
        if ((viewCursor == ToolCursor::picPencil && tools.pasteFloating) || tools.pickerOn ||
            tools.floodToolOn)
            return;
        if (tools.pasteDragActive && viewCursor == ToolCursor::picHand) {
            dropPastedBlock(x, y);
            return;
        }
        if (button == 1 && tools.selectionCaptured) {
            dropSelectedBlock(x, y);
            return;
        }
        if (tools.selectToolOn) {
            finishRubberBand(x, y);
            return;
        }
        if (tools.lineToolOn) {
            finishLine(button, x, y);
        } else if (tools.rectToolOn || tools.filledRectToolOn) {
            finishBox(button, x, y);
        } else if (tools.ellipseToolOn || tools.filledEllipseToolOn) {
            finishEllipse(button, x, y);
        } else {
            if (tools.paintToolOn) {
                gesture.strokeActive = false;
                gesture.strokeCell.reset();
                recordState();
            }
            copyWorkImageToCurrentSlot();
        }
    } catch (const AppError& error) {
        // The release ends where it failed; only a half-drawn ellipse preview is taken away.
        if (gesture.ellipseDragActive)
            abandonEllipse();
        prompts_.inform(error.message(), MessageIcon::Critical);
    }
}

void Editor::picReal_MouseMove(int, int, int x, int y) {
    if (!doc.workImage.rect().contains(x, y))
        return;
    colours.readOut(raster::at(doc.workImage, x, y));
    emit statusChanged();
}

void Editor::Form_MouseMove() {
    lblMsePos.clear();
    colours.lblRGB.clear();
    emit statusChanged();
}

void Editor::readViewColour(int x, int y) {
    // While a button is held the pointer may leave the view; off it there is no colour to read.
    if (view.raster.rect().contains(x, y)) {
        const Colour c = raster::at(view.raster, x, y);
        if (c != colours::grid)
            colours.colorUnderMouse = c;
    }
    colours.showColorUnderMouse();
}

void Editor::pencilStep(int button, int x, int y) {
    doc.modified = true;
    gesture.strokeColor = tools.eraserOn ? doc.transparentColor : colours.forButton(button);
    const std::optional<QPoint> cell =
        pixeltools::cellUnderPointer(x, y, doc.cellSize, doc.slotSize(selectors.selected));
    if (!cell)
        return;
    // A fast hand reports cells far apart: the segment from the previous cell closes the gap.
    const std::vector<QPoint> cells = gesture.strokeCell
                                          ? pixeltools::cellsBetween(*gesture.strokeCell, *cell)
                                          : std::vector<QPoint>{*cell};
    gesture.strokeCell = cell;
    const QRect changed = pixeltools::paintCells(view.raster, doc.workImage, cells, doc.cellSize,
                                                 gesture.strokeColor);
    if (!changed.isEmpty())
        emit viewChanged(changed);
}

void Editor::floodPress(int button, int x, int y) {
    doc.modified = true;
    shapeStyle.workFillSolid = true;
    const int m = doc.cellSize;
    // Without a grid the view shows pixel v * w / (w + 1) at v; the fill starts where the pencil
    // would paint, not one pixel beside it.
    const std::optional<QPoint> shown =
        m <= 1 ? pixeltools::cellUnderPointer(x, y, m, doc.workImage.size()) : std::nullopt;
    floodFill(doc.workImage, shown ? *shown : QPoint(x / m, y / m), colours.forButton(button));
    finishEdit();
}

void Editor::pickerPress(int button, int x, int y) {
    if (!view.raster.rect().contains(x, y))
        return;
    const Colour c = raster::at(view.raster, x, y);
    if (c == colours::grid)
        return;
    colours.setForButton(button, c);
    emit coloursChanged();
}

void Editor::finishEdit() {
    recordState();
    PaintDown();
    emit documentChanged();
}

void Editor::copyWorkImageToCurrentSlot() {
    copyWorkImageToSlot(selectors.selected);
    emit documentChanged();
}
