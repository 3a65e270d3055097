/*
 * Runs the text tool's press: it records the colour, picks the image cell under the pointer, lets
 * the dialog edit the carried-over settings, then draws the line into the work image.
 */
#include "editor/TextCommand.h"

#include "edit/TextDrawing.h"
#include "editor/Workspace.h"
#include "platform/Dialogs.h"

TextCommand::TextCommand(Workspace& workspace, Dialogs& dialogs)
    : workspace_(workspace), dialogs_(dialogs) {}

QRect TextCommand::press(Colour colour, QPoint at) {
    IconDocument& doc = workspace_.doc;
    editing_.colour = colour;
    const ViewMapping mapping = workspace_.mapping();
    // Without a grid the text starts at the pixel the view shows under the pointer.
    const std::optional<QPoint> shown = mapping.cellSize <= 1 ? mapping.cellAt(at) : std::nullopt;
    lastCell_ = shown ? *shown : mapping.cellFloor(at);
    // A cancelled dialog still leaves the new colour and lastCell_ in place.
    if (!dialogs_.editText(editing_, doc.transparentColor))
        return {};
    return drawTextLine(doc.workImage, textTopLeftForCell(lastCell_), editing_.text, editing_.font,
                        editing_.colour);
}
