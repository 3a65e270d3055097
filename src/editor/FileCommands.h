#pragma once

#include "editor/Changes.h"
#include "editor/Services.h"
#include "iconfile/FileBytes.h"

#include "model/IconDocument.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct AppError;
struct IconFileContents;
class PointerTools;
class Workspace;

// The commands of the toolbar, its drop-downs and keys.
enum class FileCommand {
    New,
    Open,
    Import,
    Save,
    SaveAs,
    Export,
    Exit,
    Cut,
    Copy,
    Paste,
    Help,
    About,
    DropKeptImages, // "Drop the other images"
};

// What Open reads a file into: the whole document, the image being edited ("Import from
// image..."), or the document from the file named on the command line.
enum class OpenMode { Document, IntoSlot, CommandLine };

// The file commands: New, Open, Import, Save, Save as, Export and Exit, with the prompt before a
// modified icon is left.
class FileCommands {
public:
    FileCommands(Workspace& workspace, PointerTools& pointer, const Services& services,
                 QString programFolder, ChangeLog& log);

    // The exit sequence closes the text dialog and the import window.
    std::function<void()> closeSecondaryWindows;

    void openFile(OpenMode mode);
    void openCommandLineFile(const QString& path);
    void newIcon();
    // "SAVE": writes the document to its icon file, asking for one when it has none.
    bool save();
    // "Save as...": always asks for the file. True if written.
    bool saveAs();
    // "Export as...": the image being edited as a PNG or BMP picture.
    void exportImage();
    // Writes the slots chosen by iconMode to `path`; a failure is shown ("WriteDataToFile ...")
    // and reported by returning false.
    bool writeIcon(const QString& path);
    // "Drop the other images": the images of the file that no slot edits are left out of it.
    void dropKeptImages();
    // The prompt before New and Open: true when the caller may go on.
    bool savePrompt();
    // The close request and "EXIT": true when the window may close.
    bool exitRequested();

private:
    std::optional<QString> askSavePath();
    // Before the first save in a mode that leaves images out: which ones, Save anyway or Cancel.
    bool confirmLeftOut();
    // Once after a slot was edited whose size the file also holds in a kept image: whether to
    // drop that older image. False when the user cancels the save.
    bool askAboutOlderImages();
    // A new document, or another file: the notes about the last file's images start again.
    void forgetFileImages();
    bool saveTo(const QString& path);
    std::optional<QString> askOpenPath(OpenMode mode, int& filterIndex);
    bool openIconFile(const QString& path, const IconFileContents& contents);
    bool openPicture(const QImage& picture, OpenMode mode);
    void rememberOpenFolder(const QString& path, int filterIndex);
    void showError(const AppError& error);
    void fillSlots(const QImage& picture, OpenMode mode);
    // "Import from image...": a picture into the current slot, as one edit of the icon.
    void importFile();
    // An icon none of whose images fits a slot: its largest image into the current slot.
    bool openLargeIcon(const IconFileContents& contents);
    // The picture at the top-left of a slot of `slotSize`, through the import window when it is
    // larger; nullopt when that window is closed without importing.
    std::optional<QImage> fitToSlot(const QImage& picture, QSize slotSize);
    // The warning about images of the file that were left out, once the document shows it.
    void showLoadWarning();
    // The document's name without folder and suffix, with `suffix`; empty for a new icon.
    QString suggestedName(const QString& suffix) const;

    Workspace& workspace_;
    PointerTools& pointer_;
    Services services_;
    QString programFolder_;
    QString commandLinePath_;
    ChangeLog& log_;
    // The file as this editor last opened or saved it: a save over it asks first once another
    // program has changed it.
    struct KnownFile {
        QString path;
        std::optional<iconfile::FileStamp> stamp;
    };
    KnownFile knownFile_;
    bool overwriteAllowed(const QString& path);
    QString loadWarning_;                // shown when the Open that set it has finished
    std::array<QImage, 3> openedImages_; // the slots as the file gave them, to tell an edit
    bool olderImagesAsked_ = false;
    std::optional<IconMode> leftOutConfirmed_; // the mode whose left-out images the user accepted
};
