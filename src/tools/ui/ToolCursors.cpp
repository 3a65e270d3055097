#include "tools/ui/ToolCursors.h"

#include <QPixmap>

namespace {
struct CursorPicture {
    const char* resource;
    int hotX;
    int hotY;
};

// The pictures come from scripts/make_artwork.py, which prints the same hot spots.
CursorPicture cursorPicture(ToolCursor cursor) {
    switch (cursor) {
    case ToolCursor::picPencil:
        return {":/cursors/picPencil.png", 1, 14};
    case ToolCursor::picEraser:
        return {":/cursors/picEraser.png", 4, 11};
    case ToolCursor::picFlood:
        return {":/cursors/picFlood.png", 2, 14};
    case ToolCursor::picHand:
        return {":/cursors/picHand.png", 8, 8};
    case ToolCursor::picA:
        return {":/cursors/picA.png", 3, 3};
    case ToolCursor::picColorpicker:
        return {":/cursors/picColorpicker.png", 1, 14};
    case ToolCursor::picSelect:
        break;
    }
    return {":/cursors/picSelect.png", 7, 7};
}

const char* iconResource(ToolButton button) {
    switch (button) {
    case ToolButton::cmdPaint:
        return ":/tools/paint.png";
    case ToolButton::cmdErase:
        return ":/tools/erase.png";
    case ToolButton::cmdLine:
        return ":/tools/line.png";
    case ToolButton::cmdFlood:
        return ":/tools/flood.png";
    case ToolButton::cmdFillCircleDraw:
        return ":/tools/fillcircle.png";
    case ToolButton::cmdCircleDraw:
        return ":/tools/circle.png";
    case ToolButton::cmdFillBox:
        return ":/tools/fillbox.png";
    case ToolButton::cmdRect:
        return ":/tools/rect.png";
    case ToolButton::cmdText:
        return ":/tools/text.png";
    case ToolButton::cmdRegion:
        return ":/tools/region.png";
    case ToolButton::cmdPicker:
        break;
    }
    return ":/tools/picker.png";
}
} // namespace

QCursor toolCursor(ToolCursor cursor) {
    const CursorPicture picture = cursorPicture(cursor);
    return QCursor(QPixmap(QString::fromLatin1(picture.resource)), picture.hotX, picture.hotY);
}

QIcon toolIcon(ToolButton button) {
    return QIcon(QString::fromLatin1(iconResource(button)));
}
