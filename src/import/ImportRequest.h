#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QSize>

// What a caller hands to the import window: a picture larger than the slot, and the slot's size.
struct ImportRequest {
    QImage picture;
    QSize target;               // W x H: the size of the slot the result is for
    Colour windowBackground;    // the previews' background; a pasted Resize is cut to the rest
    Colour backgroundColor;     // "empty" for the pasted block's mask and sprite
    bool clipboardMode = false; // the picture is the paste buffer and the result goes back to it
};

// What "Import" hands back. A file import fills `work`; a paste fills the three block rasters.
struct ImportResult {
    QImage work;        // W x H: the chosen preview, drawn at (0, 0) of the work image
    QImage picCB;       // the block to paste
    QImage picCBmask;   // black where picCB is opaque, white where it shows backgroundColor
    QImage picCBsprite; // picCB's colour where opaque, black elsewhere
};
