#pragma once

#include "platform/TextEditing.h"

#include <QPoint>
#include <QRect>

class Dialogs;
class Workspace;

// The text tool: the text dialog, then the text written at the pressed cell. The dialog's text,
// font and colour carry over from one use to the next.
class TextCommand {
public:
    TextCommand(Workspace& workspace, Dialogs& dialogs);

    const TextEditing& editing() const { return editing_; }
    // The image cell of the last text press.
    QPoint lastCell() const { return lastCell_; }

    // A press at `at` in the view, in `colour`: the cells the text changed, empty when the dialog
    // was cancelled.
    QRect press(Colour colour, QPoint at);

private:
    Workspace& workspace_;
    Dialogs& dialogs_;
    TextEditing editing_;
    QPoint lastCell_;
};
