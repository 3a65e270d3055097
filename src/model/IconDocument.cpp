/*
 * Maps each Design Mode to the slot selectors it enables and the slot it selects, turns a 0-based
 * list index into a mode, and gives each slot kind its pixel size, with the Custom slot taking the
 * document's custom width and height.
 */
#include "model/IconDocument.h"

namespace iconmode {
ModeRule rule(IconMode iconMode) {
    switch (iconMode) {
    case IconMode::LargeOnly:
        return {false, true, false, SlotKind::Large};
    case IconMode::SmallOnly:
        return {true, false, false, SlotKind::Small};
    case IconMode::Multi:
        return {true, true, false, SlotKind::Large};
    case IconMode::AnySize:
        return {false, false, true, SlotKind::Custom};
    case IconMode::AllSizes:
        return {true, true, true, SlotKind::Custom};
    }
    // Reached only for a value outside the enumerators: no selector enabled and the Large slot
    // selected.
    return {false, false, false, SlotKind::Large};
}

std::optional<IconMode> fromListIndex(int listIndex) {
    if (listIndex < 0 || listIndex >= names.size())
        return std::nullopt;
    // Modes are numbered from 1, so index 0 gives LargeOnly and index 4 gives AllSizes.
    return IconMode(listIndex + 1);
}
} // namespace iconmode

QSize IconDocument::slotSize(SlotKind kind) const {
    switch (kind) {
    case SlotKind::Small:
        return {16, 16};
    case SlotKind::Large:
        return {32, 32};
    case SlotKind::Custom:
        break;
    }
    return customSize();
}

QString IconDocument::customCaption() const {
    return QStringLiteral("%1x%2").arg(customWidth).arg(customHeight);
}
