#pragma once

#include "platform/Dialogs.h"

#include <QPointer>

class TextDialog;
class Messages;
class QWidget;

// The desktop's file, colour and font dialogs, the size dialog and the text dialog, parented to
// the main window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(Messages& messages) : messages_(messages) {}
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<FileChoice> openFile(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour preset) override;
    std::optional<QSize> customSize(QSize current) override;
    // QtTextDialogs.cpp
    FontAnswer chooseFont(const QFont& preset) override;
    bool editText(TextEditing& editing, Colour transparent) override;
    void showAbout() override;

private:
    Messages& messages_;
    QWidget* parent_ = nullptr;
    // Made on first use, then only hidden: it keeps its place and size for the whole run.
    QPointer<TextDialog> form4_;
};
