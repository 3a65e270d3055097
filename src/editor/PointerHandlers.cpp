// The expanded view's pointer handlers: a press begins the gesture of the chosen tool, a move
// carries it on and a release ends it. A block that is captured or floating takes the pointer
// before the tool does.
#include "edit/ColourState.h"
#include "editor/AreaSelection.h"
#include "editor/PointerTools.h"
#include "editor/TextCommand.h"
#include "editor/Workspace.h"
#include "model/Raster.h"
#include "tools/FloodFill.h"
#include "tools/PixelTools.h"

// Each press is reported to the history first. The tool buttons are logged as changed only when
// Redo was enabled before it.
void PointerTools::viewPressed(MouseButton button, Qt::KeyboardModifiers, QPoint at) {
    const bool redoWasEnabled = workspace_.history.redoEnabled;
    workspace_.history.notePress();
    if (redoWasEnabled)
        log_.add(Change::Tools);

    using Stage = AreaSelection::Stage;
    // A floating block takes every press, so no tool acts on the view while a paste floats.
    if (selection_.stage() == Stage::Floating) {
        // The hand over the floating block picks it up; elsewhere a press does nothing.
        if (cursor_ == ToolCursor::Hand)
            gesture_ = gesture::PasteDrag{selection_.beginDrag(at)};
        return;
    }
    // With a captured block, a right press inside its outline lets it go and a left press anywhere
    // drags it. A right press outside the outline falls through to the tool.
    if (selection_.stage() == Stage::Captured) {
        if (button == MouseButton::Right && selection_.outlineContains(at)) {
            selection_.release();
            return;
        }
        if (button == MouseButton::Left) {
            gesture_ = gesture::BlockDrag{selection_.beginDrag(at)};
            return;
        }
    }

    switch (tool_) {
    case Tool::AreaSelection:
        // A band starts only from an armed selection, and never with the right button.
        if (button != MouseButton::Right && selection_.stage() == Stage::Armed)
            gesture_ = selection_.beginRubberBand(at);
        return;
    case Tool::ColourPicker:
        pickerPress(button, at);
        return;
    case Tool::Text:
        // A text press may change cells; they are shown, then committed.
        finishEdit(text_.press(colours_.forButton(button), at));
        return;
    case Tool::FloodFill:
        floodPress(button, at);
        return;
    case Tool::Line:
    case Tool::FilledEllipse:
    case Tool::Ellipse:
    case Tool::FilledRectangle:
    case Tool::Rectangle:
        // Only the start is kept. Nothing is painted until the release.
        gesture_ = gesture::ShapeDrag{at};
        return;
    case Tool::Pencil:
    case Tool::Eraser: {
        // The press paints the cell under the pointer, so that a click sets one pixel; the
        // moves join on from it.
        gesture_ = gesture::Stroke{};
        // std::get cannot fail here, since the stroke was assigned just above.
        pencilStep(std::get<gesture::Stroke>(gesture_), button, at);
        return;
    }
    }
}

void PointerTools::viewMoved(MouseButton held, Qt::KeyboardModifiers modifiers, QPoint at) {
    // The hand shows over the outline unless a band is being drawn. Leaving the outline turns only
    // the hand back into the pencil, so other cursors stay as they are.
    if (!bandInProgress() && selection_.outlineContains(at))
        setCursor(ToolCursor::Hand);
    else if (cursor_ == ToolCursor::Hand)
        setCursor(ToolCursor::Pencil);

    // This matches viewReleased, which also ignores the right button for the area tool.
    if (held == MouseButton::Right && tool_ == Tool::AreaSelection)
        return;

    pointerPosition_ = pixeltools::positionCaption(at.x(), at.y(), workspace_.cellSize);
    readViewColour(at);
    log_.add(Change::Status);

    // Gestures not named below, None among them, ignore moves. A block follows only while the left
    // button is held.
    std::visit(
        [&](auto& g) {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, gesture::PasteDrag> ||
                          std::is_same_v<G, gesture::BlockDrag>) {
                if (held == MouseButton::Left)
                    selection_.dragStep(g.drag, at);
            } else if constexpr (std::is_same_v<G, gesture::RubberBand>) {
                selection_.updateRubberBand(g, at);
            } else if constexpr (std::is_same_v<G, gesture::ShapeDrag>) {
                // The preview is rebuilt on every move with the current modifiers, so Shift
                // pressed mid-drag snaps the shape at once.
                showShapePreview(shapeDrag(g, modifiers, at), held);
            } else if constexpr (std::is_same_v<G, gesture::Stroke>) {
                pencilStep(g, held, at);
            }
        },
        gesture_);
}

void PointerTools::viewReleased(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
    if (button == MouseButton::Right && tool_ == Tool::AreaSelection)
        return;
    // The gesture is cleared before anything below runs, so dropBlock and chooseTool see no
    // gesture in progress. `ended` keeps the one that finished.
    const Gesture ended = std::exchange(gesture_, gesture::None{});
    if (std::holds_alternative<gesture::PasteDrag>(ended)) {
        // However few moves the drag had, its release places the block.
        dropBlock(true);
        return;
    }
    if (std::holds_alternative<gesture::BlockDrag>(ended)) {
        // A captured block released by another button stays where the drag left it.
        if (button == MouseButton::Left)
            dropBlock(false);
        return;
    }

    switch (tool_) {
    // These tools did all their work on the press.
    case Tool::ColourPicker:
    case Tool::FloodFill:
        return;
    case Tool::AreaSelection:
        if (selection_.stage() != AreaSelection::Stage::Floating)
            selection_.finishRubberBand(std::holds_alternative<gesture::RubberBand>(ended));
        return;
    case Tool::Line:
    case Tool::FilledEllipse:
    case Tool::Ellipse:
    case Tool::FilledRectangle:
    case Tool::Rectangle:
        // get_if yields null when the gesture was not a shape drag, for example after a command
        // ended it.
        finishShape(std::get_if<gesture::ShapeDrag>(&ended), button, modifiers, at);
        return;
    case Tool::Pencil:
    case Tool::Eraser:
        // A stroke commits the union of every rectangle it painted once, at the release.
        if (const auto* stroke = std::get_if<gesture::Stroke>(&ended)) {
            endStroke(*stroke);
        } else {
            // A command ended the stroke before this release, so only the work image is copied to
            // its slot.
            workspace_.copyWorkImageToSlot();
        }
        return;
    case Tool::Text:
        workspace_.copyWorkImageToSlot();
        return;
    }
}

void PointerTools::dropBlock(bool pasted) {
    if (pasted)
        selection_.dropPastedBlock();
    else
        selection_.dropSelectedBlock();
    // Choosing the area tool again ends the selection and arms it for the next one.
    chooseTool(Tool::AreaSelection);
}

void PointerTools::workImageHovered(QPoint at) {
    // Points beyond the work image give no read-out.
    if (!workspace_.doc.workImage.rect().contains(at))
        return;
    colours_.readOut(pixels::picked(raster::pixelAt(workspace_.doc.workImage, at.x(), at.y()),
                                    workspace_.doc.transparentColor));
    log_.add(Change::Status);
}

void PointerTools::pointerLeftView() {
    pointerPosition_.clear();
    colours_.lblRGB.clear();
    log_.add(Change::Status);
}

// Off the view the last colour is kept, but it is still shown.
void PointerTools::readViewColour(QPoint at) {
    // While a button is held the pointer may leave the view; off it there is no colour to read.
    if (const std::optional<Colour> c = workspace_.colourShownAt(at))
        colours_.colorUnderMouse = *c;
    colours_.showColorUnderMouse();
}

void PointerTools::pencilStep(gesture::Stroke& stroke, MouseButton button, QPoint at) {
    IconDocument& doc = workspace_.doc;
    // The colour is taken on every step. The eraser paints the document's transparent colour.
    stroke.colour = tool_ == Tool::Eraser ? doc.transparentColor : colours_.forButton(button);
    const std::optional<QPoint> cell = workspace_.mapping().cellAt(at);
    if (!cell)
        return;
    // A fast hand reports cells far apart: the segment from the previous cell closes the gap.
    const std::vector<QPoint> cells = stroke.lastCell
                                          ? pixeltools::cellsBetween(*stroke.lastCell, *cell)
                                          : std::vector<QPoint>{*cell};
    stroke.lastCell = cell;
    const QRect changed = pixeltools::paintCells(
        doc.workImage, cells, pixels::painted(stroke.colour, doc.transparentColor));
    // Example: rectangles (2,3)-(2,3) and (3,3)-(6,3) make stroke.cells (2,3)-(6,3).
    stroke.cells |= changed;
    workspace_.showCells(changed);
}

void PointerTools::endStroke(const gesture::Stroke& stroke) {
    workspace_.commit(stroke.cells);
}

void PointerTools::floodPress(MouseButton button, QPoint at) {
    const ViewMapping mapping = workspace_.mapping();
    // Without a grid the fill starts at the pixel the view shows under the pointer, where the
    // pencil would paint, not one pixel beside it.
    const std::optional<QPoint> shown = mapping.cellSize <= 1 ? mapping.cellAt(at) : std::nullopt;
    const QRect changed =
        floodFill(workspace_.doc.workImage, shown ? *shown : mapping.cellFloor(at),
                  pixels::painted(colours_.forButton(button), workspace_.doc.transparentColor));
    finishEdit(changed);
}

void PointerTools::pickerPress(MouseButton button, QPoint at) {
    const std::optional<Colour> c = workspace_.colourShownAt(at);
    // A press off the view keeps both colours.
    if (!c)
        return;
    colours_.setForButton(button, *c);
    log_.add(Change::Colours);
}

void PointerTools::finishEdit(const QRect& changedCells) {
    // The cells are shown before the commit records them.
    workspace_.showCells(changedCells);
    workspace_.commit(changedCells);
}

void PointerTools::cancelSelection() {
    // Choosing the current tool again ends the selection. Nothing happens without an outline or a
    // floating paste.
    if (tool_ == Tool::AreaSelection &&
        (selection_.outline() || selection_.stage() == AreaSelection::Stage::Floating))
        chooseTool(Tool::AreaSelection);
}

void PointerTools::deleteSelection() {
    // Delete takes away a floating paste unplaced, as Escape does.
    if (selection_.stage() == AreaSelection::Stage::Floating) {
        cancelSelection();
        return;
    }
    // Delete clears cells only with the area tool and a shown selection.
    if (tool_ != Tool::AreaSelection || !selection_.shown(bandInProgress()))
        return;
    selection_.clearSelectedCells();
    chooseTool(Tool::AreaSelection);
}

void PointerTools::selectAll() {
    // The tool is chosen first, since that ends the old selection, and only then is the whole
    // image selected.
    chooseTool(Tool::AreaSelection);
    selection_.selectCells(workspace_.doc.workImage.rect());
}

void PointerTools::nudgeBlock(QPoint cells) {
    // Other tools ignore the arrow keys.
    if (tool_ == Tool::AreaSelection)
        selection_.nudgeBlock(cells);
}

void PointerTools::floatPastedBlock(block::Block pasted) {
    // Any earlier selection ends before the pasted block floats.
    chooseTool(Tool::AreaSelection);
    selection_.floatPastedBlock(std::move(pasted));
}
