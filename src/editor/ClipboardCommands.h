#pragma once

#include "editor/Services.h"

#include <QImage>
#include <optional>

class AreaSelection;
class PointerTools;
class Workspace;

// The clipboard commands of the toolbar, its drop-downs and keys: the area selection's cells to
// the clipboard, and a picture from the clipboard as a floating block.
class ClipboardCommands {
public:
    ClipboardCommands(Workspace& workspace, PointerTools& pointer, AreaSelection& selection,
                      const Services& services);

    // Cut and copy need a selection or a floating paste, paste a picture on the clipboard; without
    // it they say so and do nothing.
    void cutCommand();
    void copyCommand();
    void pasteCommand();

    void copySelection();
    void cutSelection();
    // A picture larger than the Small or Large slot goes through the import window first;
    // closing that window without importing pastes nothing.
    void pasteClipboard();

private:
    bool selectionPresent();
    bool floating() const;
    void putFloatingBlockOnClipboard();
    bool picturePresent();
    // The clipboard's picture over the background, or nullopt after a message that says why
    // it cannot be pasted.
    std::optional<QImage> clipboardPicture();
    void putSelectionOnClipboard();

    Workspace& workspace_;
    PointerTools& pointer_;
    AreaSelection& selection_;
    Services services_;
};
