#pragma once

#include "model/AppError.h"
#include "model/IconDocument.h"
#include "model/IconImages.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <variant>

// What an icon file gives the editor: for each slot the richest image of its size, Format_ARGB32
// with the file's alpha, and every other image of the file kept as its bytes were.
struct IconFileContents {
    int declaredCount = 0; // the image count the file's directory declares
    int unreadCount = 0;   // images that could not be decoded, or whose bytes are not in the file
    int droppedCount = 0;  // of those, the ones whose bytes are not in the file: they are left out
    // A slot the file has no image for is blank, holds no picture and keeps its start size.
    IconImages images;
    IconMode iconMode = IconMode::Multi;
    // Set when no image fits a slot: the largest image that decodes, for the caller to take in as
    // it takes a picture larger than a slot. No slot then holds a picture.
    QImage largePicture;

    QSize customSize() const { return images.slot(SlotKind::Custom).image.size(); }
    // The slot's image, or a null image when the file had none for it.
    QImage slotImage(SlotKind kind) const;
};

// Reads an icon (or cursor) file. 16 x 16 images go to Small, 32 x 32 to Large, and the last size
// other than those, up to 230 x 230, to Custom; of several images of one size the slot takes the
// one with the most colour (the highest bit count, a PNG image counting as 32; the first of
// equals). Every other image is kept. "Any size!" when the Custom image comes alone, "All sizes"
// when it comes with a 16 x 16 or 32 x 32 one or when images are kept. Fails when the file cannot
// be read, is not an icon or cursor file, or none of its images can be decoded.
std::variant<IconFileContents, AppError> readIconFile(const QString& path);
// The same from the file's bytes in memory.
std::variant<IconFileContents, AppError> readIconData(const QByteArray& bytes);

// What Open and the converter take from a file: the images of an icon file, or one picture
// (Format_ARGB32 with its alpha). A file is read as an icon file when its name ends in "ico" and
// its bytes begin like one; any other file is a picture, whatever its name says, so that a
// favicon.ico holding PNG data opens.
std::variant<IconFileContents, QImage, AppError> readIconOrPicture(const QString& path);

// The warning shown after loading a file some of whose images were left out; empty when none was.
QString unreadImagesWarning(const IconFileContents& contents);

// True when the lower-cased name ends in "ico": such files are read as icon files.
bool isIconFile(const QString& name);
