// The editor's file commands: the toolbar's dispatch, Open, Import, New, Save, Save as, Export.
#include "editor/Editor.h"

#include "model/Raster.h"
#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"
#include "import/ImportRequest.h"
#include "model/AppError.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QImageWriter>

namespace {
const QString iconFilter = QStringLiteral("Icons (*.ico;*.cur)|*.ico;*.cur");
const QString imageFilter = QStringLiteral("Images (*.bmp;*.jpg;*gif;*wmf)|*.bmp;*.jpg;*.gif;*wmf");
const QString pngFilter = QStringLiteral("PNG (*.png)|*.png");
const QString allFilesFilter = QStringLiteral("All files (*)|*");
const QString saveFilter = QStringLiteral("Icons (*.ico)|*.ico");
const QString exportPngFilter = QStringLiteral("PNG (*.png)|*.png");
const QString exportBmpFilter = QStringLiteral("BMP (*.bmp)|*.bmp");

// The picture at the top-left of a `size` raster of the background colour.
QImage placedTopLeft(const QImage& picture, QSize size, Colour background) {
    return raster::resizedBox(raster::asRgb32(picture), size, background);
}
} // namespace

void Editor::toolbarButtonClick(const QString& key) {
    if (importWaiting_)
        return;
    if (key == QLatin1String("OPEN"))
        openFile(0);
    else if (key == QLatin1String("NEW"))
        newIcon();
    else if (key == QLatin1String("EXIT")) {
        if (exitRequested())
            emit quitRequested();
    } else if (key == QLatin1String("SAVE"))
        save();
}

void Editor::toolbarMenuClick(const QString& key) {
    if (importWaiting_)
        return;
    if (key == QLatin1String("mnu_open"))
        openFile(0);
    else if (key == QLatin1String("mnu_import"))
        openFile(1);
    else if (key == QLatin1String("mnu_save"))
        saveAs();
    else if (key == QLatin1String("mnu_export"))
        exportImage();
}

void Editor::newIcon() {
    if (!savePrompt())
        return;
    history.clearHistory();
    ResetTools();

    for (ImageSlot& slot : doc.imageSlots) {
        slot.image.fill(doc.transparentColor.toQRgb());
        slot.hasPicture = false;
    }
    doc.workImage.fill(doc.transparentColor.toQRgb());
    view.removePicture();
    view.clearDrawing();
    PaintDown();
    view.clearWithGrid(doc.cellSize, colours::grid);

    doc.pathLabel = QStringLiteral("Untitled");
    // A new icon has no file yet: Save asks for one instead of replacing the last file opened.
    doc.filePath.clear();
    cmdPaint_Click();
    recordState();

    doc.modified = false;
    doc.customWidth = doc.customHeight = defaultCustomSide;
    chooseMode(iconmode::multi - 1);
    reselectSlot(SlotKind::Large);
    emit documentChanged();
}

void Editor::openFile(int mode) {
    if (!savePrompt())
        return;
    history.clearHistory();
    ResetTools();

    QString path;
    int filterIndex = 0;
    if (mode == 3) {
        path = commandLinePath_;
    } else {
        const std::optional<QString> chosen = askOpenPath(mode, filterIndex);
        if (!chosen) {
            recordState(); // the history restarts with the image as it is
            return;
        }
        path = *chosen;
    }

    const bool opened = isIconFile(path) ? openIconFile(path) : openPicture(path, mode);
    if (!opened) {
        recordState();
        return;
    }
    rememberOpenFolder(path, filterIndex);

    doc.pathLabel = path;
    cmdPaint_Click();
    // A slot switch on the way has recorded a state already; the loaded icon is the only one.
    restartHistory();
    doc.modified = false;
    emit documentChanged();
}

std::optional<QString> Editor::askOpenPath(int mode, int& filterIndex) {
    FileDialogRequest request;
    request.title =
        mode == 1 ? QStringLiteral("Import from image...") : QStringLiteral("Open icon ...");
    request.filters =
        mode == 1 ? QStringList{imageFilter, pngFilter, allFilesFilter} : QStringList{iconFilter};
    const QString folder = settings_.value(settings::dialogSection, settings::openDirKey);
    const QString index = settings_.value(settings::dialogSection, settings::openIndexKey);
    if (!folder.isEmpty() && !index.isEmpty()) {
        request.filterIndex = index.toInt() - 1; // stored 1-based
        request.initialFolder = folder;
    }
    const std::optional<FileChoice> choice = prompts_.openFile(request);
    if (!choice)
        return std::nullopt;
    filterIndex = choice->filterIndex;
    return choice->path;
}

void Editor::rememberOpenFolder(const QString& path, int filterIndex) {
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
    settings_.setValue(settings::dialogSection, settings::openDirKey, folder);
    settings_.setValue(settings::dialogSection, settings::openIndexKey,
                       QString::number(filterIndex + 1));
}

void Editor::showError(const AppError& error) {
    prompts_.inform(error.message());
}

bool Editor::openIconFile(const QString& path) {
    // Everything is read and checked before the document changes: a file that cannot be used
    // leaves the icon as it was.
    const auto read = readIconFile(path, doc.transparentColor);
    if (const AppError* error = std::get_if<AppError>(&read)) {
        showError(*error);
        return false;
    }
    const IconFileContents& contents = std::get<IconFileContents>(read);

    doc.imageCountLabel = QStringLiteral("# Images: %1").arg(contents.declaredCount);
    if (contents.declaredCount > 3)
        prompts_.message({QStringLiteral("This file contains %1 icons: only 3 images (16x16, "
                                         "32x32, any x any) will be loaded!")
                              .arg(contents.declaredCount),
                          applicationTitle, MessageIcon::Warning, MessageButtons::Ok});

    const auto place = [this](SlotKind kind, const QImage& image) {
        ImageSlot& slot = doc.slot(kind);
        slot.image = image.isNull() ? raster::filled(doc.slotSize(kind), doc.transparentColor)
                                    : raster::asRgb32(image);
        slot.hasPicture = !image.isNull();
    };
    doc.customWidth = contents.customSize.width();
    doc.customHeight = contents.customSize.height();
    place(SlotKind::Small, contents.small);
    place(SlotKind::Large, contents.large);
    place(SlotKind::Custom, contents.custom);
    chooseMode(contents.iconMode - 1);

    if (selectors.selected == SlotKind::Custom) {
        reselectSlot(SlotKind::Custom); // fits the view to the new custom size
    } else {
        doc.workImage = doc.slot(selectors.selected).image.copy();
        PaintDown();
    }
    doc.filePath = path;
    return true;
}

bool Editor::openPicture(const QString& path, int mode) {
    const auto loaded = loadPicture(path, doc.transparentColor);
    if (const AppError* error = std::get_if<AppError>(&loaded)) {
        showError(*error);
        return false;
    }
    const QImage& picture = std::get<QImage>(loaded);
    const QSize slotSize = doc.slotSize(selectors.selected);

    QImage work;
    if (picture.width() > slotSize.width() || picture.height() > slotSize.height()) {
        ImportRequest request{picture, slotSize, doc.transparentColor, doc.backgroundColor, false};
        importWaiting_ = true;
        const std::optional<ImportResult> result = prompts_.importArea(request);
        importWaiting_ = false;
        // Closing the import window without importing leaves the icon as it was.
        if (!result)
            return false;
        work = placedTopLeft(result->work, slotSize, doc.transparentColor);
    } else {
        work = placedTopLeft(picture, slotSize, doc.transparentColor);
    }
    view.removePicture();
    doc.workImage = work;
    fillSlots(work, mode);
    PaintDown();
    if (mode == 0)
        doc.filePath.clear(); // a picture is not an icon file: Save asks where to write
    return true;
}

void Editor::fillSlots(const QImage& work, int mode) {
    const auto draw = [this, &work](SlotKind kind, QSize scaledTo) {
        ImageSlot& slot = doc.slot(kind);
        raster::stretchDraw(slot.image, QRect(QPoint(0, 0), scaledTo), work, work.rect());
        slot.hasPicture = true;
    };
    if (mode == 0) {
        draw(SlotKind::Small, {16, 16});
        draw(SlotKind::Large, {32, 32});
        draw(SlotKind::Custom, {defaultCustomSide, defaultCustomSide});
    } else {
        draw(selectors.selected, work.size());
    }
}

bool Editor::save() {
    if (doc.filePath.isEmpty())
        return saveAs();
    return saveTo(doc.filePath);
}

bool Editor::saveAs() {
    const std::optional<QString> path = askSavePath();
    return path && saveTo(*path);
}

bool Editor::saveTo(const QString& path) {
    if (!Create24BitIcon(32, path))
        return false;
    doc.filePath = path;
    doc.pathLabel = path;
    doc.modified = false;
    emit documentChanged();
    return true;
}

std::optional<QString> Editor::askSavePath() {
    FileDialogRequest request;
    request.title = QStringLiteral("Save as...");
    request.filters = {saveFilter};
    request.defaultSuffix = QStringLiteral("ico");
    if (!doc.filePath.isEmpty())
        request.initialFolder = QFileInfo(doc.filePath).absolutePath();
    const std::optional<FileChoice> choice = prompts_.saveFile(request);
    if (!choice)
        return std::nullopt;
    return choice->path;
}

bool Editor::Create24BitIcon(int mytype, const QString& path) {
    const std::optional<AppError> error = icowriter::writeIconFile(
        path, icowriter::IconImages::fromDocument(doc), doc.iconMode, doc.transparentColor, mytype);
    if (error) {
        prompts_.inform(icowriter::writeFailureMessage(*error));
        return false;
    }
    return true;
}

void Editor::exportImage() {
    FileDialogRequest request;
    request.title = QStringLiteral("Export as...");
    request.filters = {exportPngFilter, exportBmpFilter};
    request.defaultSuffix = QStringLiteral("png");
    if (!doc.filePath.isEmpty())
        request.initialFolder = QFileInfo(doc.filePath).absolutePath();
    const std::optional<FileChoice> choice = prompts_.saveFile(request);
    if (!choice)
        return;
    const bool asBmp = choice->filterIndex == 1;
    QImage picture = doc.workImage.copy();
    if (!asBmp) {
        // Transparent pixels become alpha 0 in a PNG.
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = doc.transparentColor.toQRgb();
        for (int y = 0; y < picture.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
    }
    QImageWriter writer(choice->path, asBmp ? "bmp" : "png");
    if (!writer.write(picture))
        prompts_.inform(AppError{errors::pathFileAccess, writer.errorString()}.message());
}
