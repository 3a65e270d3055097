#pragma once

#include "import/ImportPicker.h"

// The import picker the editor's commands use: while the import window is open, the command
// that opened it waits, and the editor refuses every other command.
class ImportWait final : public ImportPicker {
public:
    explicit ImportWait(ImportPicker& picker) : picker_(picker) {}

    bool waiting() const { return waiting_; }
    std::optional<ImportResult> importArea(const ImportRequest& request) override {
        waiting_ = true;
        struct Done {
            bool& waiting;
            ~Done() { waiting = false; }
        } done{waiting_};
        return picker_.importArea(request);
    }

private:
    ImportPicker& picker_;
    bool waiting_ = false;
};
