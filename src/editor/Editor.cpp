#include "editor/Editor.h"

#include "model/Raster.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>

Editor::Editor(Prompts& prompts, SettingsStore& settings, Colour windowBackground,
               QString programFolder)
    : prompts_(prompts), settings_(settings), programFolder_(std::move(programFolder)) {
    doc.transparentColor = windowBackground;
    doc.backgroundColor = windowBackground;
    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
        doc.slot(kind).image = raster::filled(doc.slotSize(kind), windowBackground);
    doc.workImage = raster::filled({32, 32}, windowBackground);
    view.background = windowBackground;
    view.position = layout::designView.topLeft();
    view.raster = raster::filled(layout::designView.size(), windowBackground);
}

void Editor::startUp(const QString& rawCommandLine) {
    doc.cellSize = 10;
    doc.customWidth = doc.customHeight = defaultCustomSide;
    colours.seedParts(doc.transparentColor);

    view.clearWithGrid(doc.cellSize, colours::grid);
    PaintDown();

    restartHistory();
    cmdPaint_Click();
    doc.modified = false;
    chooseMode(iconmode::multi - 1);

    view.raster = view.raster.copy(0, 0, 320, 320);
    view.position = {
        (layout::tools.left() + layout::tools.width() + windowLayout.icons.left()) / 2 - 160,
        layout::tools.top() + 5};

    const CommandLineRequest request = parseCommandLine(rawCommandLine);
    if (request.kind == CommandLineRequest::BlankSlots) {
        for (SlotKind kind : {SlotKind::Small, SlotKind::Large}) {
            doc.slot(kind).image = doc.workImage.scaled(doc.slotSize(kind));
            doc.slot(kind).hasPicture = true;
        }
        emit documentChanged();
    } else if (request.kind == CommandLineRequest::OpenFile) {
        commandLinePath_ = request.path;
        openFile(3);
    }
}

void Editor::PaintDown() {
    const std::optional<Colour> frame = view.paint(doc.workImage, doc.cellSize);
    if (frame)
        workFrameColour = frame;
    copyWorkImageToSlot(selectors.selected);
    emit viewChanged(view.raster.rect());
}

void Editor::copyWorkImageToSlot(SlotKind kind) {
    ImageSlot& slot = doc.slot(kind);
    slot.image = doc.workImage.copy();
    slot.hasPicture = true;
    emit slotChanged();
}

void Editor::refit(QSize image) {
    const Fit fitted = fit(image, windowLayout.availableArea());
    doc.cellSize = fitted.cellSize;
    view.resize(fitted.viewSize);
}

void Editor::windowResized(QSize client) {
    windowLayout.arrange(client);
    view.position.setX(WindowLayout::viewLeft());
    refit(doc.slotSize(selectors.selected));
    PaintDown();
    emit documentChanged();
}

void Editor::chooseMode(int listIndex) {
    doc.iconMode = listIndex + 1;
    selectSlot(enabledSelectors().selected);
    emit documentChanged();
}

void Editor::selectSlot(SlotKind kind) {
    if (selectors.selected == kind)
        return;
    switchToSlot(kind);
}

void Editor::reselectSlot(SlotKind kind) {
    switchToSlot(kind);
}

void Editor::switchToSlot(SlotKind kind) {
    selectors.selected = kind;
    ImageSlot& target = doc.slot(kind);
    if (kind == SlotKind::Custom)
        target.image = raster::resizedBox(target.image, doc.customSize(), doc.transparentColor);
    doc.workImage = target.image.copy();
    refit(doc.workImage.size());
    restartHistory();

    if (kind == SlotKind::Custom)
        view.removePicture();
    view.clearDrawing();
    PaintDown();
    view.storePicture();
    if (tools.selectToolOn)
        cmdRegion_Click();
    emit documentChanged();
}

void Editor::restartHistory() {
    history.clearHistory();
    recordState();
}

void Editor::optAnyDoubleClick() {
    if (const std::optional<QSize> size = prompts_.customSize(doc.customSize())) {
        doc.customWidth = size->width();
        doc.customHeight = size->height();
    }
    reselectSlot(SlotKind::Custom);
    emit documentChanged();
}

bool Editor::savePrompt() {
    if (!doc.modified)
        return true;
    const Answer answer =
        prompts_.message({QStringLiteral("Save the current Icon?"), applicationTitle,
                          MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == Answer::Cancel)
        return false;
    // A Yes whose save did not happen must not let New or Open discard the icon.
    return answer == Answer::No || save();
}

bool Editor::exitRequested() {
    bool refused = false;
    if (doc.modified) {
        const Answer answer = prompts_.message(
            {QStringLiteral("Do you wish to save the current icon?"), applicationTitle,
             MessageIcon::Question, MessageButtons::YesNoCancel});
        refused = answer == Answer::Cancel || (answer == Answer::Yes && !save());
    }
    const QString leftover = QDir(programFolder_).filePath(QStringLiteral("temp.ico"));
    if (QFile::exists(leftover))
        QFile::remove(leftover);
    emit closeSecondaryWindows();
    return !refused;
}
