#pragma once

#include "import/ImportRequest.h"

#include <optional>

// The import window as the logic sees it: shown over a picture larger than the slot, it waits,
// with the main window live, until the user imports or closes it.
class ImportPicker {
public:
    virtual ~ImportPicker() = default;
    // std::nullopt when nothing was imported.
    virtual std::optional<ImportResult> importArea(const ImportRequest& request) = 0;
};
