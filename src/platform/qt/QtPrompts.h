/*
 * Declares the Qt side of Prompts: message boxes, the file, colour and size dialogs and the import
 * window, all shown over the widget given to setParent.
 */
#pragma once

#include "platform/Prompts.h"

class QWidget;

// The desktop's message boxes and dialogs, parented to the main window.
class QtPrompts final : public Prompts {
public:
    // Until this is called parent_ stays null: the dialogs open unparented and importArea leaves
    // the main window's controls enabled.
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const Message& message) override;
    std::optional<FileChoice> openFile(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour preset) override;
    std::optional<QSize> customSize(QSize current) override;
    std::optional<ImportResult> importArea(const ImportRequest& request) override;

private:
    QWidget* parent_ = nullptr;
};
