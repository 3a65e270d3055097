#pragma once

#include "model/AppError.h"
#include "model/Colour.h"
#include "model/IconDocument.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

struct IconFileContents;

// Writes the icon as a Windows .ico file: 24-bit colour rows (the Custom image also at 32 bits)
// and a 1-bit AND mask that marks every pixel of the transparent colour.
namespace icowriter {

// The slot rasters to save, in Format_RGB32 (other formats are converted).
struct IconImages {
    QImage small;  // 16x16
    QImage large;  // 32x32
    QImage custom; // customWidth x customHeight, each side 1..256
    // Which slots hold a picture: "All sizes" saves those, or `selected` when none does.
    bool smallHasPicture = true;
    bool largeHasPicture = true;
    bool customHasPicture = true;
    SlotKind selected = SlotKind::Custom;

    static IconImages fromDocument(const IconDocument& doc, SlotKind selected = SlotKind::Custom);
    // The images an icon file gave: a slot the file has no image for is blank in `transparent`
    // and holds no picture.
    static IconImages fromFile(const IconFileContents& contents, Colour transparent);
    const QImage& image(SlotKind kind) const;
    bool hasPicture(SlotKind kind) const;
};

// The slots that `iconMode` saves, in file order: Large before Small, Custom last. Empty for a
// mode outside 1..5.
std::vector<SlotKind> savedSlots(const IconImages& images, IconMode iconMode);

// A slot ready for the serialisers: where the slot pixel is the transparent colour the mask is
// white and the colour black; elsewhere the mask is black and the colour is the slot pixel.
struct PreparedImage {
    QImage colour;
    QImage mask;
};

PreparedImage prepareImage(const QImage& slot, Colour transparent);

// The whole file for each Design Mode. The images must have the sizes checkIconImages accepts.
QByteArray WriteIcon32(const PreparedImage& large);
QByteArray WriteIcon16(const PreparedImage& small);
QByteArray WriteIconMulti(const PreparedImage& large, const PreparedImage& small);
QByteArray WriteIconAny(const PreparedImage& custom, int bitCount);
// One to three images in the given order, each with its own bit count.
struct SavedImage {
    PreparedImage image;
    int bitCount = 24;
};
QByteArray WriteIconAll(const std::vector<SavedImage>& images);

// Whether the images that `iconMode` saves have their slot sizes, and `customBits` is 24 or 32
// when the Custom image is saved. Modes outside 1..5 save nothing and are never an error.
std::optional<AppError> checkIconImages(const IconImages& images, IconMode iconMode,
                                        int customBits);

// The bytes of the file; empty for a mode outside 1..5 or images checkIconImages rejects.
QByteArray encodeIcon(const IconImages& images, IconMode iconMode, Colour transparent,
                      int customBits);

// When a written file reaches the disk: before writeIconFile returns (a save), or with the
// caller's one flush of the whole file system after many files (a batch).
enum class Flush { BeforeReturn, ByCaller };

// Replaces the file at `path` with the icon in one step: the bytes go to a temporary file in the
// same folder, which is then renamed over the target, so a failure leaves an existing file as it
// was. A mode outside 1..5 writes nothing and returns no error. `customBits` (24 or 32) is used
// where the Custom image is saved.
std::optional<AppError> writeIconFile(const QString& path, const IconImages& images,
                                      IconMode iconMode, Colour transparent, int customBits,
                                      Flush flush = Flush::BeforeReturn);

// The text of the message box that reports a failed save.
QString writeFailureMessage(const AppError& error);

} // namespace icowriter
