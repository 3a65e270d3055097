#pragma once

#include "import/ImportRequest.h"

#include <optional>

class Prompts;
class QWidget;

// Shows the import window over `parent` without blocking it and returns when the user has
// imported (the result) or closed the window (std::nullopt). The caller's windows stay live
// meanwhile. A picture the window cannot hold is reported through `prompts` as "Error # ..."
// and gives std::nullopt, so the caller's document stays as it was.
std::optional<ImportResult> runImportWindow(const ImportRequest& request, Prompts& prompts,
                                            QWidget* parent);
