#pragma once

#include "model/AppError.h"
#include "model/Colour.h"
#include "model/IconDocument.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <variant>

// What an icon file gives the three slots. Each image is Format_RGB32, the file's images drawn by
// their alpha over the transparent colour; null when no image of the file went to that slot.
struct IconFileContents {
    int declaredCount = 0; // the image count the file's directory declares
    QImage small;
    QImage large;
    QImage custom;
    IconMode iconMode = IconMode::Multi;
    QSize customSize{defaultCustomSide, defaultCustomSide};
};

// Reads an icon (or cursor) file: 16 x 16 images go to Small, 32 x 32 to Large, any other size up
// to 230 x 230 to Custom; later images of one slot are drawn over earlier ones. Fails when the file
// cannot be read, is not an icon or cursor file, or none of its images can be decoded; a sound
// file whose images are all too large for the slots opens with every slot empty.
std::variant<IconFileContents, AppError> readIconFile(const QString& path, Colour transparent);

// True when the lower-cased name ends in "ico": such files are read as icon files.
bool isIconFile(const QString& name);
