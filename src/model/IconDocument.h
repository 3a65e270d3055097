#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

enum class SlotKind { Small, Large, Custom };

// One image of the icon, shown at actual size beside its selector.
struct ImageSlot {
    QImage image;            // the slot raster, at the slot's box size
    bool hasPicture = false; // New removes the stored picture; loading and drawing give it one
};

// How a Design Mode uses the slots: which selectors are enabled and which slot it selects.
struct ModeRule {
    bool small;
    bool large;
    bool custom;
    SlotKind selected;
};

namespace iconmode {
inline constexpr int largeOnly = 1; // "32x32"
inline constexpr int smallOnly = 2; // "16x16"
inline constexpr int multi = 3;     // "MultiImage"
inline constexpr int anySize = 4;   // "Any size!"
inline constexpr int allSizes = 5;  // "All sizes": every slot that holds a picture
inline const QStringList names = {QStringLiteral("32x32"), QStringLiteral("16x16"),
                                  QStringLiteral("MultiImage"), QStringLiteral("Any size!"),
                                  QStringLiteral("All sizes")};
// The rule of a mode 1..5; modes outside that range enable nothing and select Large.
ModeRule rule(int iconMode);
} // namespace iconmode

inline constexpr int defaultCustomSide = 48;
inline constexpr int maxCustomSide = 230;

// The icon being edited: three slots, the work image of the slot being edited, and the fields
// that say how it is saved and shown. Form1 owns exactly one for the program's life.
struct IconDocument {
    std::array<ImageSlot, 3> imageSlots;
    QImage workImage; // picReal: the working copy of the current slot
    int customWidth = defaultCustomSide;
    int customHeight = defaultCustomSide;
    int iconMode = iconmode::multi;
    bool modified = false;
    Colour transparentColor;
    Colour backgroundColor;
    int cellSize = 10;
    QString pathLabel = QStringLiteral("Untitled");
    QString imageCountLabel;
    QString filePath; // the file Save writes to; empty until the document has one

    ImageSlot& slot(SlotKind kind) { return imageSlots[std::size_t(kind)]; }
    const ImageSlot& slot(SlotKind kind) const { return imageSlots[std::size_t(kind)]; }
    QSize customSize() const { return {customWidth, customHeight}; }
    QSize slotSize(SlotKind kind) const;
    QString customCaption() const;
};
