// The editor's file commands: the toolbar's dispatch, Open, Import, New, Save, Save as, Export.
#include "editor/FileCommands.h"

#include "editor/ClipboardCommands.h"
#include "editor/PointerTools.h"
#include "editor/Workspace.h"
#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"
#include "import/ImportPicker.h"
#include "model/AppError.h"
#include "model/Raster.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
// Filters are written as "label|patterns".
const QString iconFilter = QStringLiteral("Icons (*.ico;*.cur)|*.ico;*.cur");
const QString imageFilter = QStringLiteral("Images (*.bmp;*.jpg;*gif;*wmf)|*.bmp;*.jpg;*.gif;*wmf");
// The first filter lists every picture the reader takes; the others narrow it.
const QString everyPictureFilter =
    QStringLiteral("All pictures (*.ico;*.cur;*.png;*.bmp;*.jpg;*.jpeg;*.gif;*.wmf)|"
                   "*.ico;*.cur;*.png;*.bmp;*.jpg;*.jpeg;*.gif;*.wmf");
const QString pngFilter = QStringLiteral("PNG (*.png)|*.png");
const QString allFilesFilter = QStringLiteral("All files (*)|*");
const QString saveFilter = QStringLiteral("Icons (*.ico)|*.ico");

// Gives "48x32" for a 48×32 size. askAboutOlderImages drops kept images by comparing this text
// with KeptEntry::sizeText(), so both must produce the same form.
QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

FileCommands::FileCommands(Workspace& workspace, PointerTools& pointer, const Services& services,
                           QString programFolder, ChangeLog& log)
    : workspace_(workspace), pointer_(pointer), services_(services),
      programFolder_(std::move(programFolder)), log_(log) {}

// Kept here because openFile reads the path from this field in CommandLine mode instead of opening
// a dialog.
void FileCommands::openCommandLineFile(const QString& path) {
    commandLinePath_ = path;
    openFile(OpenMode::CommandLine);
}

// An unmodified icon passes without a question. Cancel stops the caller, No lets it go on, and Yes
// lets it go on only if the save succeeds.
bool FileCommands::savePrompt() {
    if (!workspace_.doc.modified)
        return true;
    const Answer answer =
        services_.messages.message({QStringLiteral("Save the current Icon?"), applicationTitle,
                                    MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == Answer::Cancel)
        return false;
    // A Yes whose save did not happen must not let New or Open discard the icon.
    return answer == Answer::No || save();
}

// The leftover temp.ico is removed and the secondary windows are closed even when the close is
// refused.
bool FileCommands::exitRequested() {
    bool refused = false;
    if (workspace_.doc.modified) {
        const Answer answer = services_.messages.message(
            {QStringLiteral("Do you wish to save the current icon?"), applicationTitle,
             MessageIcon::Question, MessageButtons::YesNoCancel});
        refused = answer == Answer::Cancel || (answer == Answer::Yes && !save());
    }
    const QString leftover = QDir(programFolder_).filePath(QStringLiteral("temp.ico"));
    if (QFile::exists(leftover))
        QFile::remove(leftover);
    // The callback may be unset, so it is only called when present.
    if (closeSecondaryWindows)
        closeSecondaryWindows();
    return !refused;
}

// The user is asked first. Then history, tools, slots and view are reset, and one state is
// recorded for the blank icon.
void FileCommands::newIcon() {
    if (!savePrompt())
        return;
    workspace_.history.clearHistory();
    pointer_.resetTools();

    for (ImageSlot& slot : workspace_.doc.imageSlots) {
        slot.image.fill(pixels::transparent);
        slot.hasPicture = false;
        slot.drawn = false;
    }
    forgetFileImages();
    workspace_.doc.workImage.fill(pixels::transparent);
    workspace_.view.removePicture();
    workspace_.view.clearDrawing();
    workspace_.redrawView();
    // The view gets the background plus the standard grid. Its top-left pixel then shows
    // colours::grid, so the next paint stops keeping the alternative grid colour.
    workspace_.view.clearWithGrid(workspace_.cellSize, colours::grid);

    workspace_.pathLabel = QStringLiteral("Untitled");
    // A new icon has no file yet: Save asks for one instead of replacing the last file opened.
    workspace_.doc.filePath.clear();
    pointer_.chooseTool(Tool::Pencil);
    // Undo cannot go back past the blank icon, because the history was cleared above.
    workspace_.recordState();

    workspace_.doc.modified = false;
    workspace_.doc.customWidth = workspace_.doc.customHeight = defaultCustomSide;
    workspace_.setMode(IconMode::Multi);
    workspace_.reselectSlot(SlotKind::Large);
    // Showing the blank images above copied them into their slots: none holds a picture yet.
    for (ImageSlot& slot : workspace_.doc.imageSlots)
        slot.hasPicture = false;
    log_.add(ChangeFlags(Change::Labels) | Change::Slots);
}

// An import edits the current icon without discarding it, so it skips the save prompt and the
// history reset.
void FileCommands::openFile(OpenMode mode) {
    if (mode == OpenMode::IntoSlot) {
        importFile();
        return;
    }
    if (!savePrompt())
        return;
    // The history is cleared before the dialog opens, so each way out below records the current
    // image as the new first state.
    workspace_.history.clearHistory();
    pointer_.resetTools();

    QString path;
    int filterIndex = 0;
    if (mode == OpenMode::CommandLine) {
        path = commandLinePath_;
    } else {
        const std::optional<QString> chosen = askOpenPath(mode, filterIndex);
        if (!chosen) {
            workspace_.recordState(); // the history restarts with the image as it is
            pointer_.chooseTool(Tool::Pencil);
            return;
        }
        path = *chosen;
    }

    bool opened = false;
    // The result is an error, a whole icon file, or a plain picture; only the last two can open.
    auto read = readIconOrPicture(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        showError(*error);
    else if (const IconFileContents* contents = std::get_if<IconFileContents>(&read))
        opened = openIconFile(path, *contents);
    else
        opened = openPicture(std::get<QImage>(read), mode);
    if (!opened) {
        workspace_.recordState();
        pointer_.chooseTool(Tool::Pencil);
        return;
    }
    // The folder and filter are remembered only after a successful open.
    rememberOpenFolder(path, filterIndex);

    workspace_.pathLabel = path;
    pointer_.chooseTool(Tool::Pencil);
    // A slot switch on the way has recorded a state already; the loaded icon is the only one.
    workspace_.restartHistory();
    workspace_.doc.modified = false;
    log_.add(ChangeFlags(Change::Labels) | Change::Slots);
    showLoadWarning();
}

// filterIndex is written only when the user picks a file; on a cancel it keeps the caller's value.
// Open and Import share the same stored folder and filter.
std::optional<QString> FileCommands::askOpenPath(OpenMode mode, int& filterIndex) {
    const bool importing = mode == OpenMode::IntoSlot;
    FileDialogRequest request;
    request.title =
        importing ? QStringLiteral("Import from image...") : QStringLiteral("Open icon ...");
    request.filters = importing
                          ? QStringList{everyPictureFilter, imageFilter, pngFilter, allFilesFilter}
                          : QStringList{iconFilter};
    const QString folder = services_.settings.value(settings::dialogSection, settings::openDirKey);
    const QString index = services_.settings.value(settings::dialogSection, settings::openIndexKey);
    // The stored pair is used only when both values exist; a stored "2" selects filter index 1.
    if (!folder.isEmpty() && !index.isEmpty()) {
        request.filterIndex = index.toInt() - 1; // stored 1-based
        request.initialFolder = folder;
    }
    const std::optional<FileChoice> choice = services_.dialogs.openFile(request);
    if (!choice)
        return std::nullopt;
    filterIndex = choice->filterIndex;
    return choice->path;
}

// The folder is stored with a trailing slash and the index 1-based, so index 0 is stored as "1"
// and read back by askOpenPath as 0.
void FileCommands::rememberOpenFolder(const QString& path, int filterIndex) {
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
    services_.settings.setValue(settings::dialogSection, settings::openDirKey, folder);
    services_.settings.setValue(settings::dialogSection, settings::openIndexKey,
                                QString::number(filterIndex + 1));
}

void FileCommands::showError(const AppError& error) {
    services_.messages.inform(error.message());
}

// Everything is read and checked before the document changes: a file that cannot be used leaves
// the icon as it was.
bool FileCommands::openIconFile(const QString& path, const IconFileContents& contents) {
    // A file with an image larger than every slot goes through openLargeIcon. Closing the import
    // window returns false before anything is changed.
    if (!contents.largePicture.isNull() && !openLargeIcon(contents))
        return false;

    // Held until openFile has finished, where showLoadWarning displays it.
    loadWarning_ = unreadImagesWarning(contents);
    workspace_.imageCountLabel = QStringLiteral("# Images: %1").arg(contents.declaredCount);
    forgetFileImages();
    workspace_.doc.kept = contents.images.kept;
    // openLargeIcon has already filled the slots and cleared the file path, so the file stamp is
    // not recorded for this file.
    if (!contents.largePicture.isNull())
        return true;

    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom}) {
        const ImageSlot& fromFile = contents.images.slot(kind);
        ImageSlot& slot = workspace_.doc.slot(kind);
        // A slot the file does not fill gets a cleared raster of that slot's size.
        slot.image = fromFile.image.isNull() ? raster::cleared(workspace_.doc.slotSize(kind))
                                             : raster::asEditorRaster(fromFile.image);
        slot.hasPicture = fromFile.hasPicture;
        slot.drawn = fromFile.drawn;
        // Only the images the file supplied are noted; askAboutOlderImages compares against them
        // to tell whether a slot was edited.
        if (fromFile.hasPicture)
            openedImages_[std::size_t(kind)] = slot.image;
    }
    workspace_.doc.customWidth = contents.customSize().width();
    workspace_.doc.customHeight = contents.customSize().height();
    // One switch into the mode's slot loads the work image, fits the view and repaints.
    workspace_.doc.iconMode = contents.iconMode;
    // "All sizes" opens on the Custom image, unless only the fixed ones came from the file.
    SlotKind selected = workspace_.enabledSelectors().selected;
    // If the mode's slot got nothing from the file, the Large slot is tried before the Small one.
    if (!workspace_.doc.slot(selected).hasPicture)
        for (SlotKind kind : {SlotKind::Large, SlotKind::Small})
            if (workspace_.doc.slot(kind).hasPicture) {
                selected = kind;
                break;
            }
    workspace_.reselectSlot(selected);
    workspace_.doc.filePath = path;
    // The stamp lets overwriteAllowed notice when another program has changed the file before a
    // later save.
    knownFile_ = {path, iconfile::fileStamp(path)};
    return true;
}

// The picture is fitted to the selected slot's size. Only a Document open clears the file path and
// the notes about the last file.
bool FileCommands::openPicture(const QImage& picture, OpenMode mode) {
    const std::optional<QImage> work =
        fitToSlot(picture, workspace_.doc.slotSize(workspace_.selectors.selected));
    // Closing the import window without importing leaves the icon as it was.
    if (!work)
        return false;
    workspace_.view.removePicture();
    workspace_.doc.workImage = *work;
    workspace_.imageCountLabel.clear();
    fillSlots(*work, mode);
    workspace_.redrawView();
    if (mode == OpenMode::Document) {
        workspace_.doc.filePath.clear(); // a picture is not an icon file: Save asks where to write
        forgetFileImages();
    }
    return true;
}

void FileCommands::fillSlots(const QImage& work, OpenMode mode) {
    const auto draw = [this, &work](SlotKind kind, QSize scaledTo) {
        ImageSlot& slot = workspace_.doc.slot(kind);
        raster::stretchDraw(slot.image, QRect(QPoint(0, 0), scaledTo), work, work.rect());
        slot.hasPicture = true;
        slot.drawn = true;
    };
    // In Document mode the work image, already at the selected slot's size, is stretched into all
    // three slots; for example, a 32×32 image is drawn at half size into the 16×16 slot.
    // Otherwise, which from openFile means CommandLine, only the selected slot gets it, at its own
    // size.
    if (mode == OpenMode::Document) {
        draw(SlotKind::Small, {16, 16});
        draw(SlotKind::Large, {32, 32});
        draw(SlotKind::Custom, {defaultCustomSide, defaultCustomSide});
    } else {
        draw(workspace_.selectors.selected, work.size());
    }
}

bool FileCommands::save() {
    if (workspace_.doc.filePath.isEmpty())
        return saveAs();
    return saveTo(workspace_.doc.filePath);
}

bool FileCommands::saveAs() {
    const std::optional<QString> path = askSavePath();
    return path && saveTo(*path);
}

// Asks only when saving over the last opened or saved file, when that file still exists, and when
// its stamp has changed. A missing earlier stamp differs from any current one, so that case asks
// too.
bool FileCommands::overwriteAllowed(const QString& path) {
    const std::optional<iconfile::FileStamp> now = iconfile::fileStamp(path);
    if (path != knownFile_.path || !now || now == knownFile_.stamp)
        return true;
    const Answer answer = services_.messages.message(
        {QStringLiteral("%1 was changed by another program. Overwrite it?")
             .arg(QFileInfo(path).fileName()),
         applicationTitle, MessageIcon::Warning, MessageButtons::YesNo});
    return answer == Answer::Yes;
}

bool FileCommands::saveTo(const QString& path) {
    // All checks run before writing, in this order; any refusal returns false with nothing
    // written.
    if (!confirmLeftOut() || !askAboutOlderImages() || !overwriteAllowed(path))
        return false;
    if (!writeIcon(path))
        return false;
    // The stamp is refreshed after the write so the next save over this file does not ask.
    knownFile_ = {path, iconfile::fileStamp(path)};
    workspace_.doc.filePath = path;
    workspace_.pathLabel = path;
    workspace_.doc.modified = false;
    log_.add(ChangeFlags(Change::Labels) | Change::Slots);
    return true;
}

std::optional<QString> FileCommands::askSavePath() {
    FileDialogRequest request;
    request.title = QStringLiteral("Save as...");
    request.filters = {saveFilter};
    request.defaultSuffix = QStringLiteral("ico");
    request.suggestedName = suggestedName(QStringLiteral(".ico"));
    if (!workspace_.doc.filePath.isEmpty())
        request.initialFolder = QFileInfo(workspace_.doc.filePath).absolutePath();
    const std::optional<FileChoice> choice = services_.dialogs.saveFile(request);
    if (!choice)
        return std::nullopt;
    return choice->path;
}

bool FileCommands::writeIcon(const QString& path) {
    // The Custom slot is written at 32 bits per pixel.
    constexpr int customBitCount = 32;
    const std::optional<AppError> error =
        icowriter::writeIconFile(path, workspace_.doc, workspace_.doc.iconMode, customBitCount);
    if (error) {
        services_.messages.inform(icowriter::writeFailureMessage(path, *error));
        return false;
    }
    return true;
}

// Resets everything tied to the last file: the opened images, the two once-only prompts and the
// kept images.
void FileCommands::forgetFileImages() {
    openedImages_ = {};
    olderImagesAsked_ = false;
    leftOutConfirmed_.reset();
    workspace_.doc.kept.clear();
}

bool FileCommands::confirmLeftOut() {
    const std::vector<QSize> sizes =
        icowriter::imagesLeftOut(workspace_.doc, workspace_.doc.iconMode);
    // The question is asked once per Design Mode; after switching to another mode that leaves
    // images out, it is asked again.
    if (sizes.empty() || leftOutConfirmed_ == workspace_.doc.iconMode)
        return true;
    const Message message{
        QStringLiteral("In the Design Mode \"%1\" the file will no longer hold "
                       "these images: %2.")
            .arg(iconmode::names[iconmode::listIndex(workspace_.doc.iconMode)], sizesText(sizes)),
        applicationTitle, MessageIcon::Warning, MessageButtons::SaveAnywayCancel};
    // Answer::Ok is the "Save anyway" button.
    if (services_.messages.message(message) != Answer::Ok)
        return false;
    leftOutConfirmed_ = workspace_.doc.iconMode;
    return true;
}

bool FileCommands::askAboutOlderImages() {
    IconDocument& doc = workspace_.doc;
    if (olderImagesAsked_ || doc.kept.empty() || !icowriter::savesKept(doc.iconMode))
        return true;
    // The sizes of the saved slots that were edited since the file was opened and of which the
    // file holds another image.
    QStringList sizes;
    // QImage equality compares pixel contents. A slot the file did not supply has a null opened
    // image, so any image in it counts as edited.
    for (SlotKind kind : icowriter::savedSlots(doc, doc.iconMode)) {
        const QImage& image = doc.slot(kind).image;
        if (image == openedImages_[std::size_t(kind)])
            continue;
        for (const KeptEntry& kept : doc.kept)
            if (QSize(kept.width, kept.height) == image.size())
                sizes << sizeText(image.size());
    }
    // Two kept images of the same size would otherwise list that size twice.
    sizes.removeDuplicates();
    if (sizes.isEmpty())
        return true;
    // Set before the question, so a Cancel also stops the question from being asked again.
    olderImagesAsked_ = true;
    const Answer answer = services_.messages.message(
        {QStringLiteral("This file still holds an older image of the size you edited (%1). "
                        "Drop the older image?")
             .arg(sizes.join(QStringLiteral(", "))),
         applicationTitle, MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        std::erase_if(doc.kept,
                      [&](const KeptEntry& kept) { return sizes.contains(kept.sizeText()); });
        workspace_.recordState(); // Undo brings them back
        log_.add(Change::Labels);
    }
    return true;
}

void FileCommands::dropKeptImages() {
    // With nothing kept it returns at once, so no empty Undo step is recorded.
    if (workspace_.doc.kept.empty())
        return;
    workspace_.doc.kept.clear();
    workspace_.recordState(); // one Undo step: Undo brings them back
    workspace_.doc.modified = true;
    log_.add(ChangeFlags(Change::Labels) | Change::Slots);
}
