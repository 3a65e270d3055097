#include "editor/Editor.h"

#include "editor/StartUp.h"
#include "platform/Dialogs.h"

Editor::Editor(const Services& services, Colour windowBackground, QString programFolder)
    : workspace(log_, windowBackground), palette(workspace, services.dialogs, log_),
      pointer(workspace, palette.colours, services.messages, log_),
      files(workspace, pointer, services, std::move(programFolder), log_), services_(services) {
    log_.publish = [this](const Changes& changes) { emit changed(changes); };
    workspace.afterSlotSwitch = [this] { pointer.slotSwitched(); };
    files.closeSecondaryWindows = [this] { emit closeSecondaryWindows(); };
    files.quitRequested = [this] { emit quitRequested(); };
}

void Editor::startUp(const QString& rawCommandLine) {
    run([&] {
        IconDocument& doc = workspace.doc;
        doc.cellSize = 10;
        doc.customWidth = doc.customHeight = defaultCustomSide;
        palette.colours.seedParts(doc.transparentColor);

        workspace.view.clearWithGrid(doc.cellSize, colours::grid);
        workspace.PaintDown();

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

        const CommandLineRequest request = parseCommandLine(rawCommandLine);
        if (request.kind == CommandLineRequest::BlankSlots) {
            for (SlotKind kind : {SlotKind::Small, SlotKind::Large}) {
                doc.slot(kind).image = doc.workImage.scaled(doc.slotSize(kind));
                doc.slot(kind).hasPicture = true;
            }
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
