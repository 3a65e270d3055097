// Cut, copy and paste between the area selection and the system clipboard.
#include "editor/ClipboardCommands.h"

#include "editor/AreaSelection.h"
#include "editor/PointerTools.h"
#include "editor/Workspace.h"
#include "iconfile/PictureLoader.h"
#include "iconfile/ReaderLimits.h"
#include "import/ImportPicker.h"
#include "model/AppError.h"
#include "model/Raster.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "tools/Block.h"

// The four parts are held by reference and must outlive this object, while `services` is kept by
// value in `services_`.
ClipboardCommands::ClipboardCommands(Workspace& workspace, PointerTools& pointer,
                                     AreaSelection& selection, const Services& services)
    : workspace_(workspace), pointer_(pointer), selection_(selection), services_(services) {}

// Cut and copy accept either a selection that `shown` reports as visible, given whether a band
// drag is still in progress, or a floating block. Otherwise the user is told and both commands
// stop here.
bool ClipboardCommands::selectionPresent() {
    if (selection_.shown(pointer_.bandInProgress()) || floating())
        return true;
    services_.messages.inform(QStringLiteral("No active selection!"));
    return false;
}

bool ClipboardCommands::picturePresent() {
    if (services_.clipboard.hasImage())
        return true;
    services_.messages.inform(QStringLiteral("No valid bitmap"));
    return false;
}

bool ClipboardCommands::floating() const {
    return selection_.stage() == AreaSelection::Stage::Floating;
}

// There are two routes. A floating block goes to the clipboard and the selection is cancelled, so
// the work image is untouched. A settled selection is cleared from the work image by
// `cutSelection`.
void ClipboardCommands::cutCommand() {
    if (!selectionPresent())
        return;
    if (floating()) {
        // A floating block is not in the image yet: cutting it takes it off the view.
        putFloatingBlockOnClipboard();
        pointer_.cancelSelection();
        return;
    }
    cutSelection();
}

void ClipboardCommands::copyCommand() {
    if (!selectionPresent())
        return;
    if (floating())
        putFloatingBlockOnClipboard(); // it keeps floating
    else
        copySelection();
}

// Only the floating block's `picCB` picture is sent, through `block::toClipboard`; the work image
// is not read.
void ClipboardCommands::putFloatingBlockOnClipboard() {
    services_.clipboard.setImage(block::toClipboard(selection_.block().picCB));
}

void ClipboardCommands::pasteCommand() {
    if (picturePresent())
        pasteClipboard();
}

void ClipboardCommands::putSelectionOnClipboard() {
    // The selected cells are clipped to the work image first. For example, a selection spanning
    // columns 20 to 39 on a 32-wide image copies only columns 20 to 31.
    const QRect cells = selection_.selectedCells().intersected(workspace_.doc.workImage.rect());
    services_.clipboard.setImage(block::toClipboard(workspace_.doc.workImage.copy(cells)));
}

void ClipboardCommands::copySelection() {
    // The selection stays, so that Delete, Cut or a drag can follow the copy.
    putSelectionOnClipboard();
    workspace_.recordState();
}

void ClipboardCommands::cutSelection() {
    // The clipboard is filled before `clearCells` runs, because the cut pixels must be captured
    // while they still exist.
    putSelectionOnClipboard();
    IconDocument& doc = workspace_.doc;
    // `clearCells` returns the rectangle it changed, and that same rectangle is both shown and
    // committed.
    const QRect cleared = block::clearCells(doc.workImage, selection_.selectedCells());
    workspace_.showCells(cleared);
    workspace_.commit(cleared);
    pointer_.chooseTool(Tool::AreaSelection);
}

// Encoded bytes are preferred and go through `loadPictureBytes` with the clipboard pixel limit.
// When there are none, the decoded image is checked against the same limit, then converted with
// `block::fromClipboard`. On every failure a message is shown and nullopt is returned.
std::optional<QImage> ClipboardCommands::clipboardPicture() {
    // Encoded bytes from another program are read as Open reads a file: a size past the
    // reader's budget is refused from the header, before anything is decoded.
    const QByteArray encoded = services_.clipboard.encodedImage();
    if (!encoded.isEmpty()) {
        auto loaded =
            loadPictureBytes(encoded, QString(), std::nullopt, limits::largestClipboardPixels);
        if (const AppError* error = std::get_if<AppError>(&loaded)) {
            services_.messages.inform(error->message());
            return std::nullopt;
        }
        // The encoded route only converts to ARGB32; it does not pass through
        // `block::fromClipboard`.
        return raster::asArgb32(std::get<QImage>(loaded));
    }
    const QImage decoded = services_.clipboard.image();
    // The product is taken in qint64 because an int product could overflow. For example, 50000 ×
    // 50000 is 2.5e9, which is past the int range.
    if (qint64(decoded.width()) * decoded.height() > limits::largestClipboardPixels) {
        services_.messages.inform(
            pictureTooLarge(decoded.size(), limits::largestClipboardPixels).message());
        return std::nullopt;
    }
    const QImage picture = block::fromClipboard(decoded);
    if (picture.isNull()) {
        services_.messages.inform(QStringLiteral("No valid bitmap"));
        return std::nullopt;
    }
    return picture;
}

void ClipboardCommands::pasteClipboard() {
    IconDocument& doc = workspace_.doc;
    const std::optional<QImage> taken = clipboardPicture();
    if (!taken)
        return;
    const QImage& picture = *taken;
    const SlotKind slot = workspace_.selectors.selected;
    const QSize slotSize = doc.slotSize(slot);
    // The Custom slot never counts as too large. For the Small or Large slot, one side over is
    // enough: a 48×20 picture with a 32×32 slot size goes to the import window.
    const bool tooLarge = slot != SlotKind::Custom && (picture.width() > slotSize.width() ||
                                                       picture.height() > slotSize.height());
    block::Block pasted;
    if (tooLarge) {
        const std::optional<ImportResult> result =
            services_.importer.importArea({picture, slotSize, doc.transparentColor, true});
        if (!result)
            return;
        // The picture that is floated is the import window's `picCB` result, not the original
        // clipboard picture.
        pasted = block::fromPixels(result->picCB);
    } else {
        pasted = block::fromPixels(picture);
    }
    pointer_.floatPastedBlock(std::move(pasted));
}
