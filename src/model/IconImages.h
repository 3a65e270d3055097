#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

enum class SlotKind { Small, Large, Custom };

// One image of the icon, shown at actual size beside its selector. The image is Format_ARGB32
// (straight alpha): a pixel is transparent when its alpha is 0.
struct ImageSlot {
    QImage image; // the slot raster, at the slot's box size
    bool hasPicture =
        false; // New removes the stored picture; selecting, loading, drawing give it one
    // Drawn on, loaded or built, not only selected: "All sizes" writes the slots that are.
    bool drawn = false;
};

// An image of an icon file that no slot edits (another size, the same size at another depth, an
// image that could not be decoded): its directory fields and its block exactly as the file held
// them, written back unchanged.
struct KeptEntry {
    int width = 0;  // 1..256
    int height = 0; // 1..256
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    int depth = 0;    // bits of colour per pixel; a PNG image counts as 32, unknown as 0
    bool png = false; // the block is a PNG stream
    QByteArray block;

    QString sizeText() const { return QStringLiteral("%1x%2").arg(width).arg(height); }
};

// The images of an icon: the three slots the user edits (16x16, 32x32 and the Custom size) and
// every other image its file held. The reader fills it, the writer writes it and the document is
// one.
struct IconImages {
    std::array<ImageSlot, 3> imageSlots;
    std::vector<KeptEntry> kept; // in the order the file held them

    ImageSlot& slot(SlotKind kind) { return imageSlots[std::size_t(kind)]; }
    const ImageSlot& slot(SlotKind kind) const { return imageSlots[std::size_t(kind)]; }

    // The three slots holding these images; every slot holds a picture.
    static IconImages ofSlots(QImage small, QImage large, QImage custom);
};

// "16x16, 24x24, 256x256": each size once, smallest first.
QString sizesText(std::vector<QSize> sizes);
// The sizes of the kept images, as sizesText gives them.
QString keptSizesText(const std::vector<KeptEntry>& kept);
// The line of the Icons frame about the images kept; empty when there are none.
QString keptImagesLabel(const std::vector<KeptEntry>& kept);

// A transparent image of `size` in the slots' format.
QImage blankImage(QSize size);
// Whether some pixel of an ARGB32 image is neither transparent nor opaque.
bool hasPartialAlpha(const QImage& argb);
