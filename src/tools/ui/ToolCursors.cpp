/*
 * Turns the tool enums into Qt pictures: each ToolCursor maps to a resource image and a hot spot
 * that become a QCursor, and each Tool maps to the resource image of its button icon. The ':/'
 * paths name Qt's resource system, so the images have to be compiled into the program's resources.
 */
#include "tools/ui/ToolCursors.h"

#include <QPixmap>

namespace {
// A resource path and the hot spot, in pixels of that picture, that QCursor puts on the pointer's
// position.
struct CursorPicture {
    const char* resource;
    int hotX;
    int hotY;
};

// The pictures come from scripts/make_artwork.py, which prints the same hot spots.
CursorPicture cursorPicture(ToolCursor cursor) {
    switch (cursor) {
    case ToolCursor::Pencil:
        return {":/cursors/picPencil.png", 1, 14};
    case ToolCursor::Eraser:
        return {":/cursors/picEraser.png", 4, 11};
    case ToolCursor::Flood:
        return {":/cursors/picFlood.png", 2, 14};
    case ToolCursor::Hand:
        return {":/cursors/picHand.png", 8, 8};
    case ToolCursor::Text:
        return {":/cursors/picA.png", 3, 3};
    case ToolCursor::Picker:
        return {":/cursors/picColorpicker.png", 1, 14};
    case ToolCursor::Select:
        // Select leaves the switch for the final return, which also serves any value outside the
        // enum.
        break;
    }
    return {":/cursors/picSelect.png", 7, 7};
}

const char* iconResource(Tool tool) {
    switch (tool) {
    case Tool::Pencil:
        return ":/tools/paint.png";
    case Tool::Eraser:
        return ":/tools/erase.png";
    case Tool::Line:
        return ":/tools/line.png";
    case Tool::FloodFill:
        return ":/tools/flood.png";
    case Tool::FilledEllipse:
        return ":/tools/fillcircle.png";
    case Tool::Ellipse:
        return ":/tools/circle.png";
    case Tool::FilledRectangle:
        return ":/tools/fillbox.png";
    case Tool::Rectangle:
        return ":/tools/rect.png";
    case Tool::Text:
        return ":/tools/text.png";
    case Tool::AreaSelection:
        return ":/tools/region.png";
    case Tool::ColourPicker:
        // The picker shares the return after the switch, as in cursorPicture.
        break;
    }
    return ":/tools/picker.png";
}
} // namespace

QCursor toolCursor(ToolCursor cursor) {
    const CursorPicture picture = cursorPicture(cursor);
    // fromLatin1 is enough because every path in the tables is ASCII; the hot spot goes unchanged
    // to QCursor.
    return QCursor(QPixmap(QString::fromLatin1(picture.resource)), picture.hotX, picture.hotY);
}

QIcon toolIcon(Tool tool) {
    return QIcon(QString::fromLatin1(iconResource(tool)));
}
