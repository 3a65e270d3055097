/*
 * Applies the Effects menu to the work image of the selected slot: flips and rotations through
 * `effects::transformed`, builds between the Small and Large slots, and rescaling of the Custom
 * image. A successful effect replaces `doc.workImage`, redraws, and commits. A failure shows a
 * message and leaves the image as it was. The enabling computed from the selected slot serves both
 * as the menu state and as the guard that `build` checks.
 */
#include "editor/EffectsCommands.h"

#include "editor/Workspace.h"
#include "import/Resample.h"
#include "model/Raster.h"
#include "platform/Messages.h"
#include "tools/Block.h"

using effects::Command;

EffectsCommands::EffectsCommands(Workspace& workspace, Messages& messages)
    : workspace_(workspace), messages_(messages) {}

effects::Enabling EffectsCommands::effectsMenuOpened() const {
    return effects::enabling(workspace_.selectors.selected);
}

void EffectsCommands::flipHorizontal() {
    transform(Command::FlipHorizontal);
}

void EffectsCommands::flipVertical() {
    transform(Command::FlipVertical);
}

void EffectsCommands::rotateRight() {
    transform(Command::RotateRight);
}

void EffectsCommands::rotateLeft() {
    transform(Command::RotateLeft);
}

void EffectsCommands::buildLargeFromSmall() {
    build(Command::Build32);
}

void EffectsCommands::buildSmallFromLarge() {
    build(Command::Build16);
}

void EffectsCommands::scaleTo(QSize size) {
    IconDocument& doc = workspace_.doc;
    // Scaling applies only to the Custom slot, and a size equal to the current one does nothing.
    if (workspace_.selectors.selected != SlotKind::Custom || size == doc.workImage.size())
        return;
    std::variant<QImage, AppError> result = resample::boxRescaled(doc.workImage, size);
    if (const AppError* error = std::get_if<AppError>(&result)) {
        messages_.inform(error->message());
        return;
    }
    QImage& scaled = std::get<QImage>(result);
    // The resampled image is converted to ARGB32, and `showResizedImage` runs before `commit`.
    doc.workImage = raster::asArgb32(scaled);
    workspace_.showResizedImage();
    workspace_.commit();
}

void EffectsCommands::transform(Command command) {
    // The result has three cases: nullopt means the image is not square, a null image means the
    // new image could not be allocated, and anything else is the transformed image.
    std::optional<QImage> result = effects::transformed(command, workspace_.doc.workImage);
    if (!result) {
        messages_.inform(effects::notSquareMessage);
        return;
    }
    if (result->isNull()) { // no memory for the new image: the work image stays
        const AppError error = errors::make(errors::outOfMemory);
        const bool flip = command == Command::FlipHorizontal || command == Command::FlipVertical;
        // The flips have always written their errors with a blank for the dash.
        messages_.inform(
            flip ? QStringLiteral("Error # %1 %2").arg(error.number).arg(error.description)
                 : error.message());
        return;
    }
    finish(*std::move(result));
}

void EffectsCommands::build(Command command) {
    // Called with its entry disabled (by a key, say), a build would put one standard size into
    // the other's slot: it does nothing instead.
    const effects::Enabling enabled = effectsMenuOpened();
    // A build is refused unless the effects menu enables it for the selected slot.
    if (!(command == Command::Build32 ? enabled.build32 : enabled.build16))
        return;
    IconDocument& doc = workspace_.doc;
    const effects::BuildRoute route = effects::buildRoute(command);
    // The build needs a picture in the source slot; without one, a critical message is shown and
    // nothing changes.
    if (!doc.slot(route.source).hasPicture) {
        messages_.inform(effects::noSourceMessage, MessageIcon::Critical);
        return;
    }
    const std::optional<AppError> error =
        command == Command::Build32 ? from16to32(doc) : from32to16(doc);
    if (error) {
        messages_.inform(error->message());
        return;
    }
    // The target slot is marked drawn, and its new image is copied into the work image.
    doc.slot(route.target).drawn = true;
    finish(doc.slot(route.target).image);
}

// The result is assigned before the redraw, so the view shows it, and the commit comes last.
void EffectsCommands::finish(QImage result) {
    workspace_.doc.workImage = std::move(result);
    workspace_.redrawView();
    workspace_.commit();
}
