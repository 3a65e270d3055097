#pragma once

#include "platform/Dialogs.h"

class Messages;
class QWidget;

// The desktop's file and colour dialogs and the size dialog, parented to the main window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(Messages& messages) : messages_(messages) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<FileChoice> openFile(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour preset) override;
    std::optional<QSize> customSize(QSize current) override;

private:
    Messages& messages_;
    QWidget* parent_ = nullptr;
};
