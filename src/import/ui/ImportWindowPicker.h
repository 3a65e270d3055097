#pragma once

#include "import/ImportPicker.h"

#include <optional>

class Messages;
class QWidget;

// Shows the import window over `parent` without blocking it and returns when the user has
// imported (the result) or closed the window (std::nullopt). The caller's windows stay live
// meanwhile. A picture the window cannot hold is reported through `messages` as "Error # ..."
// and gives std::nullopt, so the caller's document stays as it was.
std::optional<ImportResult> runImportWindow(const ImportRequest& request, Messages& messages,
                                            QWidget* parent);

// The import picker of the application: the import window over the main window, whose controls
// take no input while it is open.
class ImportWindowPicker final : public ImportPicker {
public:
    ImportWindowPicker(Messages& messages, QWidget* mainWindow)
        : messages_(messages), mainWindow_(mainWindow) {}
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    std::optional<ImportResult> importArea(const ImportRequest& request) override;

private:
    Messages& messages_;
    QWidget* mainWindow_;
};
