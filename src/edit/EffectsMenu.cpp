/*
 * Describes the Effects menu as data: a fixed list of named entries, the build entries' enabling
 * for the edited slot, the source and target slot of each build, and the flips and quarter turns
 * of the work image. The two builds and Scale to size get nothing from transformed.
 */
#include "edit/EffectsMenu.h"

#include "edit/Transforms.h"

namespace effects {

const std::vector<MenuEntry>& menuEntries() {
    // Built once on first call. The names serve as the menu object names, and separators carry no
    // command.
    static const std::vector<MenuEntry> entries{
        {QStringLiteral("mnuHorz"), QStringLiteral("Flip &Horizonally"), Command::FlipHorizontal},
        {QStringLiteral("mnuVert"), QStringLiteral("Flip &Vertically"), Command::FlipVertical},
        {QStringLiteral("sep1"), QStringLiteral("-"), std::nullopt},
        {QStringLiteral("mnuRotateRight"), QStringLiteral("Rotate 90° &Right"),
         Command::RotateRight},
        {QStringLiteral("mnuRotateLeft"), QStringLiteral("Rotate 90° &Left"), Command::RotateLeft},
        {QStringLiteral("sep2"), QStringLiteral("-"), std::nullopt},
        {QStringLiteral("mnubuild32"), QStringLiteral("Build 32x32 from 16x16"), Command::Build32},
        {QStringLiteral("mnubuild16"), QStringLiteral("Build 16x16 from 32x32"), Command::Build16},
        {QStringLiteral("sep3"), QStringLiteral("-"), std::nullopt},
        {QStringLiteral("mnuScale"), QStringLiteral("Scale to size..."), Command::ScaleToSize},
    };
    return entries;
}

Enabling enabling(SlotKind editing) {
    // A build fills the slot being edited from the other standard slot.
    return {editing == SlotKind::Large, editing == SlotKind::Small, editing == SlotKind::Custom};
}

BuildRoute buildRoute(Command build) {
    // Build16, and any other command passed here, reads Large and fills Small.
    if (build == Command::Build32)
        return {SlotKind::Small, SlotKind::Large};
    return {SlotKind::Large, SlotKind::Small};
}

std::optional<QImage> transformed(Command command, const QImage& workImage) {
    switch (command) {
    case Command::FlipHorizontal:
        return transforms::flippedHorizontally(workImage);
    case Command::FlipVertical:
        return transforms::flippedVertically(workImage);
    case Command::RotateRight:
    case Command::RotateLeft:
        // A quarter turn of a non-square image would swap its width and height, so nothing is
        // returned and the image stays as it is.
        if (workImage.width() != workImage.height())
            return std::nullopt;
        return command == Command::RotateRight ? transforms::rotatedRight(workImage)
                                               : transforms::rotatedLeft(workImage);
    case Command::Build32:
    case Command::Build16:
    case Command::ScaleToSize:
        break;
    }
    return std::nullopt;
}

} // namespace effects
