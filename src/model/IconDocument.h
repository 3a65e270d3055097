#pragma once

#include "model/Colour.h"
#include "model/IconImages.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// How a Design Mode uses the slots: which selectors are enabled and which slot it selects.
struct ModeRule {
    bool small;
    bool large;
    bool custom;
    SlotKind selected;
};

// The Design Modes, numbered as the entries of cbo_mode from 1.
enum class IconMode {
    LargeOnly = 1, // "32x32"
    SmallOnly = 2, // "16x16"
    Multi = 3,     // "MultiImage"
    AnySize = 4,   // "Any size!"
    AllSizes = 5,  // "All sizes": every slot that holds a picture
};

namespace iconmode {
inline const QStringList names = {QStringLiteral("32x32"), QStringLiteral("16x16"),
                                  QStringLiteral("MultiImage"), QStringLiteral("Any size!"),
                                  QStringLiteral("All sizes")};
ModeRule rule(IconMode iconMode);
// The mode of cbo_mode's entry `listIndex` (0-based); nullopt outside the list.
std::optional<IconMode> fromListIndex(int listIndex);
inline int listIndex(IconMode mode) {
    return int(mode) - 1;
}
} // namespace iconmode

inline constexpr int defaultCustomSide = 48;
inline constexpr int maxCustomSide = 230;

// The icon being edited: its images (three slots and the images of its file that are kept), the
// work image of the slot being edited, and the fields that say how it is saved. The editor owns
// exactly one for the program's life.
struct IconDocument : IconImages {
    QImage workImage; // picReal: the working copy of the current slot
    int customWidth = defaultCustomSide;
    int customHeight = defaultCustomSide;
    IconMode iconMode = IconMode::Multi;
    bool modified = false;
    Colour transparentColor; // shown behind transparent pixels; a brush of it paints alpha 0
    QString filePath;        // the file Save writes to; empty until the document has one

    QSize customSize() const { return {customWidth, customHeight}; }
    QSize slotSize(SlotKind kind) const;
    QString customCaption() const;
};
