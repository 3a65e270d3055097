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
    int unreadCount = 0;   // images left out because they are damaged or cannot be decoded
    QImage small;
    QImage large;
    QImage custom;
    IconMode iconMode = IconMode::Multi;
    QSize customSize{defaultCustomSide, defaultCustomSide};
    // Set when no image fits a slot: the largest image that decodes, drawn over the transparent
    // colour, for the caller to take in as it takes a picture larger than a slot. The slots are
    // then all null.
    QImage largePicture;
};

// Reads an icon (or cursor) file: 16 x 16 images go to Small, 32 x 32 to Large, any other size up
// to 230 x 230 to Custom; later images of one slot are drawn over earlier ones. "Any size!" when
// the Custom image comes alone, "All sizes" when it comes with a 16 x 16 or 32 x 32 one. When no
// image fits a slot, the largest one comes back as `largePicture`. Fails when the file cannot be
// read, is not an icon or cursor file, or none of its images can be decoded.
std::variant<IconFileContents, AppError> readIconFile(const QString& path, Colour transparent);
// The same from the file's bytes in memory.
std::variant<IconFileContents, AppError> readIconData(const QByteArray& bytes, Colour transparent);

// The warning shown after loading a file some of whose images were left out; empty when none was.
QString unreadImagesWarning(const IconFileContents& contents);

// True when the lower-cased name ends in "ico": such files are read as icon files.
bool isIconFile(const QString& name);
