#pragma once

#include "editor/Changes.h"
#include "editor/Services.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

struct AppError;
class PointerTools;
class Workspace;

// The file commands of the toolbar, its drop-downs and keys: New, Open, Import, Save, Save as,
// Export and Exit, with the prompt before a modified icon is left.
class FileCommands {
public:
    FileCommands(Workspace& workspace, PointerTools& pointer, const Services& services,
                 QString programFolder, ChangeLog& log);

    // The exit sequence closes the text dialog and the import window.
    std::function<void()> closeSecondaryWindows;
    // "EXIT" was confirmed: the program ends.
    std::function<void()> quitRequested;

    void toolbarButtonClick(const QString& key);
    void toolbarMenuClick(const QString& key);
    // Opens a file: mode 0 an icon (or any picture) into the document, 1 a picture into the
    // current slot, 3 the file named on the command line.
    void openFile(int mode);
    void openCommandLineFile(const QString& path);
    void newIcon();
    // "SAVE": writes the document to its icon file, asking for one when it has none.
    bool save();
    // "Save as...": always asks for the file. True if written.
    bool saveAs();
    // "Export as...": the image being edited as a PNG or BMP picture.
    void exportImage();
    // Writes the slots chosen by iconMode to `path`, the Custom image at `mytype` bits per pixel;
    // a failure is shown ("WriteDataToFile ...") and reported by returning false.
    bool Create24BitIcon(int mytype, const QString& path);
    // The prompt before New and Open: true when the caller may go on.
    bool savePrompt();
    // The close request and "EXIT": true when the window may close.
    bool exitRequested();

private:
    std::optional<QString> askSavePath();
    bool saveTo(const QString& path);
    std::optional<QString> askOpenPath(int mode, int& filterIndex);
    bool openIconFile(const QString& path);
    bool openPicture(const QString& path, int mode);
    void rememberOpenFolder(const QString& path, int filterIndex);
    void showError(const AppError& error);
    void fillSlots(const QImage& picture, int mode);

    Workspace& workspace_;
    PointerTools& pointer_;
    Services services_;
    QString programFolder_;
    QString commandLinePath_;
    ChangeLog& log_;
    bool importWaiting_ = false; // the import window is open; file commands wait for it
};
