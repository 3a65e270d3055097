#include "model/IconDocument.h"

namespace iconmode {
ModeRule rule(int iconMode) {
    switch (iconMode) {
    case largeOnly:
        return {false, true, false, SlotKind::Large};
    case smallOnly:
        return {true, false, false, SlotKind::Small};
    case multi:
        return {true, true, false, SlotKind::Large};
    case anySize:
        return {false, false, true, SlotKind::Custom};
    case allSizes:
        return {true, true, true, SlotKind::Custom};
    default:
        return {false, false, false, SlotKind::Large};
    }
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
