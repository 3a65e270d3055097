#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QSize>

// What a caller hands to the import window: a picture larger than the slot, and the slot's size.
struct ImportRequest {
    QImage picture;
    QSize target;               // W x H: the size of the slot the result is for
    Colour windowBackground;    // what the previews show behind their transparent pixels
    bool clipboardMode = false; // the picture is the paste buffer and the result goes back to it
};

// What "Import" hands back, Format_ARGB32 with the picture's alpha; what the picture does not
// cover is transparent. A file import fills `work`; a paste fills the block.
struct ImportResult {
    QImage work;  // W x H: the chosen preview, drawn at (0, 0) of the work image
    QImage picCB; // the block to paste: a Resize is cut to the picture's extent
};
