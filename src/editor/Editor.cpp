#include "editor/Editor.h"

#include "editor/StartUp.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

Editor::Editor(const Services& services, Colour windowBackground, QString programFolder)
    : workspace(log_, windowBackground), palette(workspace, services.dialogs, log_),
      pointer(workspace, palette.colours, services.messages, services.dialogs, log_),
      clipboard(workspace, pointer, services),
      files(workspace, pointer, clipboard, services, programFolder, log_),
      effectsMenu(workspace, services.messages), help(services, std::move(programFolder)),
      services_(services) {
    log_.publish = [this](const Changes& changes) { emit changed(changes); };
    workspace.afterSlotSwitch = [this] { pointer.slotSwitched(); };
    files.closeSecondaryWindows = [this] { emit closeSecondaryWindows(); };
    files.quitRequested = [this] { emit quitRequested(); };
}

void Editor::startUp(const QStringList& arguments) {
    run([&] {
        IconDocument& doc = workspace.doc;
        doc.cellSize = 10;
        doc.customWidth = doc.customHeight = defaultCustomSide;
        palette.colours.seedParts(doc.transparentColor);

        workspace.view.clearWithGrid(doc.cellSize, colours::grid);
        workspace.PaintDown();

        workspace.history.setCeiling(historyCeilingFromSetting(
            services_.settings.value(settings::historySection, settings::historyCeilingKey)));
        workspace.restartHistory();
        pointer.cmdPaint_Click();
        doc.modified = false;
        workspace.setMode(IconMode::Multi);

        workspace.view.raster = workspace.view.raster.copy(0, 0, 320, 320);
        workspace.view.position = {
            (layout::tools.left() + layout::tools.width() + workspace.windowLayout.icons.left()) /
                    2 -
                160,
            layout::tools.top() + 5};

        const CommandLineRequest request = parseCommandLine(arguments);
        if (request.kind == CommandLineRequest::TooManyFiles)
            services_.messages.message(tooManyFilesMessage(arguments));
        if (request.kind == CommandLineRequest::BlankSlots ||
            request.kind == CommandLineRequest::TooManyFiles) {
            // Drawn, not stored: the Small slot holds no picture until it is selected, loaded
            // or built (the Large slot has one from the repaint above).
            for (SlotKind kind : {SlotKind::Small, SlotKind::Large})
                doc.slot(kind).image = doc.workImage.scaled(doc.slotSize(kind));
        } else if (request.kind == CommandLineRequest::OpenFile) {
            files.openCommandLineFile(request.path);
        }
    });
}

void Editor::optAnyDoubleClick() {
    command([&] {
        if (const std::optional<QSize> size =
                services_.dialogs.customSize(workspace.doc.customSize()))
            workspace.setCustomSize(*size);
        workspace.reselectSlot(SlotKind::Custom);
    });
}
