#pragma once

#include "model/Colour.h"
#include "platform/TextEditing.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// The modal dialogs the logic opens: files, colours, fonts, the custom size and the text. Each
// returns std::nullopt when the user cancels, unless it says otherwise.

struct FileDialogRequest {
    QString title;
    QStringList filters;   // "Description|*.a;*.b", as in "Icons (*.ico;*.cur)|*.ico;*.cur"
    int filterIndex = 0;   // 0-based: the filter selected when the dialog opens
    QString initialFolder; // empty: the dialog's own choice
    QString defaultSuffix; // save dialogs: appended when the user types none; it follows the
                           // filter the user picks
    QString suggestedName; // save dialogs: the file name the dialog offers
};

struct FileChoice {
    QString path;
    int filterIndex = 0; // 0-based: the filter that was selected when the user accepted
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual std::optional<FileChoice> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileChoice> saveFile(const FileDialogRequest& request) = 0;
    // The colour dialog, fully expanded and preset to `preset`.
    virtual std::optional<Colour> chooseColour(Colour preset) = 0;
    // The size dialog IconSizeDialog, opened with the current custom size; nullopt when closed
    // without OK.
    virtual std::optional<QSize> customSize(QSize current) = 0;
    // The font dialog with its effects, preset to `preset`: the chosen font (name, size, bold,
    // italic, underline, strikethrough), or the error that ended it.
    virtual FontAnswer chooseFont(const QFont& preset) = 0;
    // The text dialog TextDialog over `editing`. What the user types and chooses stays in `editing`
    // however the dialog closes; a colour chosen there is moved off `transparent`. True for OK.
    virtual bool editText(TextEditing& editing, Colour transparent) = 0;
    // The about box AboutDialog; returns when it is closed.
    virtual void showAbout() = 0;
};
