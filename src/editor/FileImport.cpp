// Pictures into the icon: "Import from image...", the import window for pictures larger than the
// slot, and icons whose images are all larger than any slot.
#include "editor/FileCommands.h"

#include "editor/PointerTools.h"
#include "editor/Workspace.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"
#include "import/ImportPicker.h"
#include "model/AppError.h"
#include "model/Raster.h"
#include "platform/Messages.h"

namespace {
// The Design Mode that saves exactly this one slot.
IconMode modeOfSlot(SlotKind kind) {
    switch (kind) {
    case SlotKind::Small:
        return IconMode::SmallOnly;
    case SlotKind::Large:
        return IconMode::LargeOnly;
    case SlotKind::Custom:
        break;
    }
    return IconMode::AnySize;
}
} // namespace

std::optional<QImage> FileCommands::fitToSlot(const QImage& loaded, QSize slotSize) {
    // The loaders give pictures with their own alpha: no colour of them is special.
    const QImage picture = raster::asArgb32(loaded);
    if (picture.width() <= slotSize.width() && picture.height() <= slotSize.height())
        return raster::resizedBox(picture, slotSize);
    const ImportRequest request{picture, slotSize, workspace_.doc.transparentColor, false};
    const std::optional<ImportResult> result = services_.importer.importArea(request);
    if (!result)
        return std::nullopt;
    return raster::resizedBox(result->work, slotSize);
}

// An edit like any other: the icon keeps its file, its label and its history, and Undo takes
// the picture out again. Nothing is discarded, so nothing asks to save first.
void FileCommands::importFile() {
    pointer_.resetTools();
    int filterIndex = 0;
    const std::optional<QString> chosen = askOpenPath(OpenMode::IntoSlot, filterIndex);
    if (!chosen) {
        pointer_.chooseTool(Tool::Pencil);
        return;
    }
    // An icon or cursor file is a picture here too: its largest image that fits a slot.
    const auto loaded = loadPicture(*chosen, std::nullopt);
    if (const AppError* error = std::get_if<AppError>(&loaded)) {
        showError(*error);
        pointer_.chooseTool(Tool::Pencil);
        return;
    }
    rememberOpenFolder(*chosen, filterIndex);
    const std::optional<QImage> work =
        fitToSlot(std::get<QImage>(loaded), workspace_.doc.slotSize(workspace_.selectors.selected));
    if (!work) {
        pointer_.chooseTool(Tool::Pencil);
        return;
    }
    workspace_.view.removePicture();
    workspace_.doc.workImage = *work;
    workspace_.redrawView();
    workspace_.commit();
    workspace_.imageCountLabel.clear();
    pointer_.chooseTool(Tool::Pencil);
    log_.add(ChangeFlags(Change::Labels) | Change::Slots);
}

// The document becomes that one image in the current slot, saved by the mode of that slot alone.
// It has no file: the icon's own image is larger than any slot, so saving over the file would
// lose it.
bool FileCommands::openLargeIcon(const IconFileContents& contents) {
    const SlotKind kind = workspace_.selectors.selected;
    const std::optional<QImage> work =
        fitToSlot(raster::composedOver(contents.largePicture, workspace_.doc.transparentColor),
                  workspace_.doc.slotSize(kind));
    if (!work)
        return false;
    for (ImageSlot& slot : workspace_.doc.imageSlots) {
        slot.image.fill(pixels::transparent);
        slot.hasPicture = false;
        slot.drawn = false;
    }
    workspace_.view.removePicture();
    workspace_.doc.workImage = *work;
    workspace_.setMode(modeOfSlot(kind));
    workspace_.redrawView();
    workspace_.doc.filePath.clear();
    return true;
}

void FileCommands::showLoadWarning() {
    if (loadWarning_.isEmpty())
        return;
    services_.messages.message(
        {loadWarning_, applicationTitle, MessageIcon::Warning, MessageButtons::Ok});
    loadWarning_.clear();
}
