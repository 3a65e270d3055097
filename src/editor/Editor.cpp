/*
 * Wires the editor's parts together and runs each window event through `ChangeLog`, so the window
 * receives one published `Changes` per handler. The constructor wraps the caller's importer in
 * `ImportWait`, gives every part the shared workspace, log and services, connects the publish,
 * slot-switch, zoom and secondary-window callbacks, and restores the view flags from settings.
 * `startUp` sets the initial cell size, colours, view, history, tool and mode, then acts on the
 * command line. Commands go through `command`, which refuses them while the import window waits;
 * the display toggles write "1" or "0" to the view section of the settings.
 */
#include "editor/Editor.h"

#include "editor/StartUp.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

namespace {
// The result is a copy of `services` with only the importer replaced by `importWait_`. Every part
// built from `services_` therefore imports through the wait wrapper, and that is what `waiting()`
// reports.
Services withImporter(const Services& services, ImportPicker& importer) {
    return {services.messages, services.dialogs,   importer,
            services.settings, services.clipboard, services.desktop};
}
} // namespace

// Members are initialised in their order of declaration in the header, so `importWait_` exists
// before `services_` points at it, and `palette_` before `pointer_` takes `palette_.colours`.
// `programFolder` is moved into `help_`, the last member, only after `files_` has been given it.
Editor::Editor(const Services& services, Colour windowBackground, QString programFolder)
    : importWait_(services.importer), services_(withImporter(services, importWait_)),
      workspace_(log_, windowBackground), palette_(workspace_, services_.dialogs, log_),
      selection_(workspace_, log_), text_(workspace_, services_.dialogs),
      pointer_(workspace_, selection_, text_, palette_.colours, log_),
      clipboard_(workspace_, pointer_, selection_, services_),
      files_(workspace_, pointer_, services_, programFolder, log_),
      effects_(workspace_, services_.messages), help_(services_, std::move(programFolder)) {
    log_.publish = [this](const Changes& changes) { emit changed(changes); };
    workspace_.afterSlotSwitch = [this] { pointer_.slotSwitched(); };
    workspace_.afterZoom = [this](const ViewMapping& before) { selection_.viewRescaled(before); };
    // A missing setting keeps the default.
    const auto flag = [this](const QString& key, bool fallback) {
        const QString value = services_.settings.value(settings::viewSection, key);
        return value.isEmpty() ? fallback : value == QLatin1String("1");
    };
    Workspace::ViewOptions& options = workspace_.viewOptions;
    options.grid = flag(settings::gridKey, options.grid);
    options.checkerboard = flag(settings::checkerboardKey, options.checkerboard);
    options.darkPreviews = flag(settings::darkPreviewsKey, options.darkPreviews);
    files_.closeSecondaryWindows = [this] { emit closeSecondaryWindows(); };
}

void Editor::startUp(const QStringList& arguments) {
    run([&] {
        IconDocument& doc = workspace_.doc;
        workspace_.cellSize = 10;
        // Both sides of the Custom size start at `defaultCustomSide`.
        doc.customWidth = doc.customHeight = defaultCustomSide;
        palette_.colours.seedParts(doc.transparentColor);

        workspace_.view.clearWithGrid(workspace_.cellSize, colours::grid);
        workspace_.redrawView();

        // The ceiling is read from settings before the history restarts.
        workspace_.history.setCeiling(historyCeilingFromSetting(
            services_.settings.value(settings::historySection, settings::historyCeilingKey)));
        workspace_.restartHistory();
        pointer_.chooseTool(Tool::Pencil);
        // The document is marked unmodified after the set-up steps above, so start-up is not
        // counted as an edit.
        doc.modified = false;
        workspace_.setMode(IconMode::Multi);

        // 320 pixels is 32 cells at the cell size of 10 set above.
        workspace_.view.raster = workspace_.view.raster.copy(0, 0, 320, 320);
        // The view is centred between the right edge of the tools and the left edge of the icons,
        // less half its 320 width. For example, tools at left 0 with width 100 and icons at left
        // 500 give (600)/2 − 160 = 140.
        workspace_.view.position = {
            (layout::tools.left() + layout::tools.width() + workspace_.windowLayout.icons.left()) /
                    2 -
                160,
            layout::tools.top() + 5};

        const CommandLineRequest request = parseCommandLine(arguments);
        // Too many files gets its message and then the same blank slots as no file at all.
        if (request.kind == CommandLineRequest::TooManyFiles)
            services_.messages.message(tooManyFilesMessage(arguments));
        if (request.kind == CommandLineRequest::BlankSlots ||
            request.kind == CommandLineRequest::TooManyFiles) {
            // Drawn, not stored: the Small slot holds no picture until it is selected, loaded
            // or built (the Large slot has one from the repaint above).
            for (SlotKind kind : {SlotKind::Small, SlotKind::Large})
                doc.slot(kind).image = doc.workImage.scaled(doc.slotSize(kind));
        } else if (request.kind == CommandLineRequest::OpenFile) {
            files_.openCommandLineFile(request.path);
        }
    });
}

void Editor::customSelectorDoubleClicked() {
    // Even when the size dialog is cancelled, the Custom slot is still reselected.
    command([&] {
        if (const std::optional<QSize> size =
                services_.dialogs.customSize(workspace_.doc.customSize()))
            workspace_.setCustomSize(*size);
        workspace_.reselectSlot(SlotKind::Custom);
    });
}

void Editor::scaleToSize() {
    command([&] {
        // When Scale is not enabled for the selected slot, no dialog opens.
        if (!effects_.effectsMenuOpened().scale)
            return;
        if (const std::optional<QSize> size =
                services_.dialogs.customSize(workspace_.doc.customSize()))
            effects_.scaleTo(*size);
    });
}

void Editor::fileCommand(FileCommand which) {
    command([&] {
        switch (which) {
        case FileCommand::New:
            files_.newIcon();
            break;
        case FileCommand::Open:
            files_.openFile(OpenMode::Document);
            break;
        case FileCommand::Import:
            files_.openFile(OpenMode::IntoSlot);
            break;
        case FileCommand::Save:
            files_.save();
            break;
        case FileCommand::SaveAs:
            files_.saveAs();
            break;
        case FileCommand::Export:
            files_.exportImage();
            break;
        case FileCommand::Exit:
            // `quitRequested` is emitted only when `files_` agrees to exit.
            if (files_.exitRequested())
                emit quitRequested();
            break;
        case FileCommand::Cut:
            clipboard_.cutCommand();
            break;
        case FileCommand::Copy:
            clipboard_.copyCommand();
            break;
        case FileCommand::Paste:
            clipboard_.pasteCommand();
            break;
        case FileCommand::Help:
            help_.showHelp();
            break;
        case FileCommand::About:
            help_.showAbout();
            break;
        case FileCommand::DropKeptImages:
            files_.dropKeptImages();
            break;
        }
    });
}

bool Editor::exitRequested() {
    // Exit is not run through `command` here, because that would be refused while the import
    // window waits. The window is asked to close the secondary windows instead, and the main
    // window stays.
    if (importWait_.waiting()) {
        // The suspended command ends first: the import window goes as Cancel would.
        emit closeSecondaryWindows();
        return false;
    }
    // `value_or(false)` covers a refused command, although the check above already returned.
    return command([&] { return files_.exitRequested(); }).value_or(false);
}

// Each step is one zoom at `at`: positive steps zoom in, negative steps zoom out, and 0 does
// nothing. For example, −2 calls `zoomOut` twice.
void Editor::wheelZoom(int steps, QPoint at) {
    command([&] {
        for (; steps > 0; --steps)
            workspace_.zoomIn(at);
        for (; steps < 0; ++steps)
            workspace_.zoomOut(at);
    });
}

namespace {
// These values are what the constructor's `flag` reads back on the next run.
void keep(SettingsStore& store, const QString& key, bool on) {
    store.setValue(settings::viewSection, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}
} // namespace

void Editor::toggleGrid() {
    // This runs through `run`, not `command`, so it works while the import window waits and does
    // not end a gesture in progress.
    run([&] {
        bool& grid = workspace_.viewOptions.grid;
        grid = !grid;
        keep(services_.settings, settings::gridKey, grid);
        log_.add(Change::Layout);
    });
}

void Editor::setCheckerboard(bool on) {
    run([&] {
        workspace_.viewOptions.checkerboard = on;
        keep(services_.settings, settings::checkerboardKey, on);
        log_.add(Change::Layout);
    });
}

void Editor::setDarkPreviews(bool on) {
    run([&] {
        workspace_.viewOptions.darkPreviews = on;
        keep(services_.settings, settings::darkPreviewsKey, on);
        log_.add(Change::Layout);
    });
}

void Editor::viewCommand(ViewCommand which) {
    // Each case forwards to a public method, which applies its own `run` or `command` rule.
    switch (which) {
    case ViewCommand::ZoomIn:
        return zoomIn();
    case ViewCommand::ZoomOut:
        return zoomOut();
    case ViewCommand::ZoomToFit:
        return zoomToFit();
    case ViewCommand::ToggleGrid:
        return toggleGrid();
    }
}
