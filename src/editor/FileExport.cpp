// "Export as...": the image being edited as a plain picture file.
#include "editor/FileCommands.h"

#include "editor/Workspace.h"
#include "iconfile/PictureExport.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QFileInfo>

namespace {
const QString exportPngFilter = QStringLiteral("PNG (*.png)|*.png");
const QString exportBmpFilter = QStringLiteral("BMP (*.bmp)|*.bmp");
} // namespace

// The file path is preferred, then the label. For "/icons/app.v2.ico" and ".png", completeBaseName
// gives "app.v2", so the result is "app.v2.png". A new icon labelled "Untitled" gives an empty
// name.
QString FileCommands::suggestedName(const QString& suffix) const {
    const IconDocument& doc = workspace_.doc;
    const QString named = doc.filePath.isEmpty() ? workspace_.pathLabel : doc.filePath;
    if (named.isEmpty() || named == QLatin1String("Untitled"))
        return {};
    return QFileInfo(named).completeBaseName() + suffix;
}

void FileCommands::exportImage() {
    FileDialogRequest request;
    request.title = QStringLiteral("Export as...");
    request.filters = {exportPngFilter, exportBmpFilter};
    request.defaultSuffix = QStringLiteral("png");
    request.suggestedName = suggestedName(QStringLiteral(".png"));
    if (!workspace_.doc.filePath.isEmpty())
        request.initialFolder = QFileInfo(workspace_.doc.filePath).absolutePath();
    const std::optional<FileChoice> choice = services_.dialogs.saveFile(request);
    if (!choice)
        return;
    // Index 1 is the second filter, BMP; any other index means PNG. exportFormat also gets the
    // path, so it decides the final format from both.
    const PictureFormat filter = choice->filterIndex == 1 ? PictureFormat::Bmp : PictureFormat::Png;
    const std::optional<AppError> error =
        exportPicture(choice->path, workspace_.doc.workImage, workspace_.doc.transparentColor,
                      exportFormat(choice->path, filter));
    // Failures are only shown to the user; the command returns nothing.
    if (error)
        services_.messages.inform(error->message());
}
