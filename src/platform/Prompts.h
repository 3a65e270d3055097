#pragma once

#include "model/Colour.h"
#include "import/ImportRequest.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// Everything the editor asks of the user goes through this interface: message boxes and the
// file and colour dialogs. The application hands in the Qt implementation; tests a scripted one.

enum class MessageIcon { None, Critical, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

inline const QString applicationTitle = QStringLiteral("Glyphsmith");

struct FileDialogRequest {
    QString title;
    QStringList filters;   // "Description|*.a;*.b", as in "Icons (*.ico;*.cur)|*.ico;*.cur"
    int filterIndex = 0;   // 0-based: the filter selected when the dialog opens
    QString initialFolder; // empty: the dialog's own choice
    QString defaultSuffix; // save dialogs: appended when the user types none
};

struct FileChoice {
    QString path;
    int filterIndex = 0; // 0-based: the filter that was selected when the user accepted
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer message(const Message& message) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<FileChoice> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileChoice> saveFile(const FileDialogRequest& request) = 0;
    // The colour dialog, fully expanded and preset to `preset`; std::nullopt on cancel.
    virtual std::optional<Colour> chooseColour(Colour preset) = 0;
    // The size dialog frm_size, opened with the current custom size; std::nullopt when closed
    // without OK.
    virtual std::optional<QSize> customSize(QSize current) = 0;
    // The import window over a picture larger than the slot. Waits, with the main window live,
    // until the user imports or closes it; std::nullopt when nothing was imported.
    virtual std::optional<ImportResult> importArea(const ImportRequest& request) = 0;

    // An OK box with the application title.
    void inform(const QString& text, MessageIcon icon = MessageIcon::None) {
        message({text, applicationTitle, icon, MessageButtons::Ok});
    }
};
