// The text tool's press: the text dialog, then the text written at the pressed cell.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "edit/TextDrawing.h"
#include "editor/Workspace.h"
#include "platform/Dialogs.h"

void PointerTools::textPress(int button, int x, int y) {
    IconDocument& doc = workspace_.doc;
    doc.modified = true;
    text.colour = colours_.forButton(button);
    const ViewMapping mapping = workspace_.mapping();
    // Without a grid the text starts at the pixel the view shows under the pointer.
    const std::optional<QPoint> shown =
        mapping.cellSize <= 1 ? mapping.cellAt({x, y}) : std::nullopt;
    const QPoint cell = shown ? *shown : mapping.cellFloor({x, y});
    textX = cell.x();
    textY = cell.y();

    QRect changed;
    if (dialogs_.editText(text, doc.transparentColor))
        changed = drawTextLine(doc.workImage, textTopLeftForCell(cell), text.text, text.font,
                               text.colour);
    // A cancelled dialog still ends like an edit: one more history state, the same pixels.
    finishEdit(changed);
}
