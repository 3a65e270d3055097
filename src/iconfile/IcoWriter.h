#pragma once

#include "iconfile/FileBytes.h"
#include "model/AppError.h"
#include "model/IconDocument.h"
#include "model/IconImages.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// Writes the icon as a Windows .ico file. A slot whose pixels are all transparent or opaque is
// written with 24-bit colour rows (the Custom image also at 32 bits) and a 1-bit AND mask of its
// transparent pixels; a slot with partly transparent pixels is written at 32 bits with its alpha.
// The images of the file that no slot edits are written back as they were read.
namespace icowriter {

// The slots that `iconMode` saves, in file order: Large before Small, Custom last. "All sizes"
// saves the slots that were drawn on, loaded or built. Empty for a mode outside 1..5.
std::vector<SlotKind> savedSlots(const IconImages& images, IconMode iconMode);
// Whether `iconMode` writes the kept images too: "All sizes" does.
bool savesKept(IconMode iconMode);

// The sizes of the images (slots holding a picture, kept images) that `iconMode` does not write.
std::vector<QSize> imagesLeftOut(const IconImages& images, IconMode iconMode);

// A slot ready for the serialisers: where the slot pixel has alpha 0 the mask is white and the
// colour black; elsewhere the mask is black and the colour is the slot pixel with its alpha.
struct PreparedImage {
    QImage colour;
    QImage mask;
};

// `slot` is taken as Format_ARGB32 (other formats are converted).
PreparedImage prepareImage(const QImage& slot);

// The whole file for each Design Mode. The images must have the sizes checkIconImages accepts.
QByteArray WriteIcon32(const PreparedImage& large);
QByteArray WriteIcon16(const PreparedImage& small);
QByteArray WriteIconMulti(const PreparedImage& large, const PreparedImage& small);
QByteArray WriteIconAny(const PreparedImage& custom, int bitCount);

// An image that no slot holds as a file entry: 32 bits per pixel with its alpha and the AND mask
// of its transparent pixels; a 256 x 256 image as PNG, as such images are stored today.
KeptEntry entryOf(const QImage& image);

// Whether the slots that `iconMode` saves have their slot sizes, and `customBits` is 24 or 32
// when the Custom image is saved. Modes outside 1..5 save nothing and are never an error; "All
// sizes" with no picture and nothing kept is one.
std::optional<AppError> checkIconImages(const IconImages& images, IconMode iconMode,
                                        int customBits);

// The bytes of the file; empty for a mode outside 1..5 or images checkIconImages rejects.
QByteArray encodeIcon(const IconImages& images, IconMode iconMode, int customBits);

// Replaces the file at `path` with the icon as writeFileBytes does. A mode outside 1..5 writes
// nothing and returns no error. `customBits` (24 or 32) is used where the Custom image is saved.
std::optional<AppError> writeIconFile(const QString& path, const IconImages& images,
                                      IconMode iconMode, int customBits,
                                      iconfile::Flush flush = iconfile::Flush::BeforeReturn);

// The text of the message box that reports a failed save of `path`.
QString writeFailureMessage(const QString& path, const AppError& error);

} // namespace icowriter
