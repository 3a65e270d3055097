#pragma once

#include "editor/AreaSelection.h"
#include "editor/Changes.h"
#include "editor/ClipboardCommands.h"
#include "editor/ColourCommands.h"
#include "editor/EffectsCommands.h"
#include "editor/FileCommands.h"
#include "editor/HelpCommands.h"
#include "editor/ImportWait.h"
#include "editor/PointerTools.h"
#include "editor/Services.h"
#include "editor/TextCommand.h"
#include "editor/ViewKeys.h"
#include "editor/Workspace.h"

#include <QObject>
#include <QStringList>

// The main window's logic without any widget: the window forwards its events here as typed
// calls and draws what the parts hold, read through the const accessors; tests drive the same
// calls. Each handler runs in its part and the window hears once, when the handler returns, what
// changed. While the import window waits, every command is refused.
class Editor : public QObject {
    Q_OBJECT

    // Every handler runs through one of these, so that the window hears once what it changed.
    template <typename Handler> auto run(Handler&& handler) { return log_.run(handler); }
    // A command of a button, menu or key: refused while the import window waits; otherwise a
    // gesture in progress ends first. The result is empty when the command was refused.
    template <typename Handler> auto command(Handler&& handler) {
        using Result = decltype(handler());
        if constexpr (std::is_void_v<Result>) {
            if (importWait_.waiting())
                return;
            log_.run([&] {
                pointer_.endGesture();
                handler();
            });
        } else {
            if (importWait_.waiting())
                return std::optional<Result>();
            return std::optional<Result>(log_.run([&] {
                pointer_.endGesture();
                return handler();
            }));
        }
    }
    // A press of the pointer on the window: refused while the import window waits.
    template <typename Handler> void pointer(Handler&& handler) {
        if (!importWait_.waiting())
            run(handler);
    }
    template <typename Dialog> void colourDialog(Dialog&& dialog) {
        command([&] {
            if (dialog())
                pointer_.colourChosenByHand();
        });
    }

public:
    // `windowBackground` is the window's background colour, sampled before start-up;
    // `programFolder` is the folder of the executable ("temp.ico" lives there).
    Editor(const Services& services, Colour windowBackground, QString programFolder);

    // What the window shows.
    const Workspace& workspace() const { return workspace_; }
    const IconDocument& document() const { return workspace_.doc; }
    const PointerTools& tools() const { return pointer_; }
    const AreaSelection& selection() const { return selection_; }
    const TextCommand& text() const { return text_; }
    const ColourCommands& palette() const { return palette_; }
    const ColourState& colours() const { return palette_.colours; }
    // The import window is open and the command that opened it waits for it.
    bool importWaiting() const { return importWait_.waiting(); }

    // Start-up after the window is shown: everything from sampling the transparent colour to
    // the command line. `arguments` are its words after the program name.
    void startUp(const QStringList& arguments);

    // The view and the slots.
    void redrawView() {
        run([&] { workspace_.redrawView(); });
    }
    void windowResized(QSize client) {
        run([&] { workspace_.windowResized(client); });
    }
    void chooseMode(int listIndex) {
        command([&] { workspace_.chooseMode(listIndex); });
    }
    void selectSlot(SlotKind kind) {
        command([&] { workspace_.selectSlot(kind); });
    }
    void reselectSlot(SlotKind kind) {
        command([&] { workspace_.reselectSlot(kind); });
    }
    // Double-click on the Custom selector: the size dialog, then the switch to the Custom slot.
    void customSelectorDoubleClicked();

    // The commands of the toolbar, its drop-downs and keys.
    void fileCommand(FileCommand which);
    // Open (Document), Import (IntoSlot).
    void openFile(OpenMode mode) {
        command([&] { files_.openFile(mode); });
    }
    bool save() {
        return command([&] { return files_.save(); }).value_or(false);
    }
    bool saveAs() {
        return command([&] { return files_.saveAs(); }).value_or(false);
    }
    // The prompt before New and Open: true when the caller may go on.
    bool savePrompt() {
        return command([&] { return files_.savePrompt(); }).value_or(false);
    }
    // The close box: true when the window may close. While the import window waits, it is
    // closed as Cancel would, and the main window stays.
    bool exitRequested();

    // The tools.
    void chooseTool(Tool tool) {
        command([&] { pointer_.chooseTool(tool); });
    }
    // The area selection's marching timer and keys.
    void marchingTick() {
        run([&] { selection_.marchingTick(); });
    }
    void cancelSelection() {
        command([&] { pointer_.cancelSelection(); });
    }
    void deleteSelection() {
        command([&] { pointer_.deleteSelection(); });
    }
    // Ctrl+A and the arrow keys.
    void selectAll() {
        command([&] { pointer_.selectAll(); });
    }
    void nudgeBlock(QPoint cells) {
        command([&] { pointer_.nudgeBlock(cells); });
    }

    // The pointer over the view, the work image and the window.
    // `at` is a point of the view's visible part; the tools hear the view position there.
    void viewPressed(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
        pointer(
            [&] { pointer_.viewPressed(button, modifiers, workspace_.mapping().viewPoint(at)); });
    }
    void viewMoved(MouseButton held, Qt::KeyboardModifiers modifiers, QPoint at) {
        pointer([&] { pointer_.viewMoved(held, modifiers, workspace_.mapping().viewPoint(at)); });
    }
    void viewReleased(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
        pointer(
            [&] { pointer_.viewReleased(button, modifiers, workspace_.mapping().viewPoint(at)); });
    }

    // Zoom and scroll. The wheel zooms around the pointer, `at` in the visible part.
    void zoomIn() {
        command([&] { workspace_.zoomIn(); });
    }
    void zoomOut() {
        command([&] { workspace_.zoomOut(); });
    }
    void zoomToFit() {
        command([&] { workspace_.zoomToFit(); });
    }
    void wheelZoom(int steps, QPoint at);
    void viewCommand(ViewCommand which);
    void scrollTo(QPoint to) {
        run([&] { workspace_.scrollTo(to); });
    }
    void scrollBy(QPoint by) {
        run([&] { workspace_.scrollTo(workspace_.scroll + by); });
    }
    // The display choices, kept between runs.
    void toggleGrid();
    void setCheckerboard(bool on);
    void setDarkPreviews(bool on);
    void workImageHovered(QPoint at) {
        run([&] { pointer_.workImageHovered(at); });
    }
    void pointerLeftView() {
        run([&] { pointer_.pointerLeftView(); });
    }

    // Colours.
    void paletteSwatchPressed(MouseButton button, QPoint at) {
        pointer([&] { palette_.paletteSwatchPressed(button, at); });
    }
    void spectrumPressed(MouseButton button, QPoint at) {
        pointer([&] { palette_.spectrumPressed(button, at); });
    }
    void paletteSwatchHovered(QPoint at) {
        run([&] { palette_.paletteSwatchHovered(at); });
    }
    void spectrumHovered(QPoint at) {
        run([&] { palette_.spectrumHovered(at); });
    }
    void leftColourHovered() {
        run([&] { palette_.leftColourHovered(); });
    }
    void rightColourHovered() {
        run([&] { palette_.rightColourHovered(); });
    }
    void transparentSwatchPressed(MouseButton button) {
        pointer([&] { palette_.transparentSwatchPressed(button); });
    }
    void transparentSwatchHovered() {
        run([&] { palette_.transparentSwatchHovered(); });
    }
    void swapColours() {
        command([&] { palette_.swapColours(); });
    }
    void paletteDoubleClicked() {
        colourDialog([&] { return palette_.paletteDoubleClicked(); });
    }
    void leftColourDoubleClicked() {
        colourDialog([&] { return palette_.leftColourDoubleClicked(); });
    }
    void rightColourDoubleClicked() {
        colourDialog([&] { return palette_.rightColourDoubleClicked(); });
    }

    // The Effects menu.
    effects::Enabling effectsMenuOpened() {
        return run([&] { return effects_.effectsMenuOpened(); });
    }
    void flipHorizontal() {
        command([&] { effects_.flipHorizontal(); });
    }
    void flipVertical() {
        command([&] { effects_.flipVertical(); });
    }
    void rotateRight() {
        command([&] { effects_.rotateRight(); });
    }
    void rotateLeft() {
        command([&] { effects_.rotateLeft(); });
    }
    void buildLargeFromSmall() {
        command([&] { effects_.buildLargeFromSmall(); });
    }
    void buildSmallFromLarge() {
        command([&] { effects_.buildSmallFromLarge(); });
    }
    // "Scale to size...": the size dialog, then the custom-size image resampled to the size.
    void scaleToSize();

    // History.
    void undo() {
        command([&] {
            pointer_.historyStepping();
            workspace_.undo();
        });
    }
    void redo() {
        command([&] {
            pointer_.historyStepping();
            workspace_.redo();
        });
    }

signals:
    // Published once per handler, when it returns: what the window must update.
    void changed(const Changes& changes);
    // The exit sequence closes the text dialog and the import window.
    void closeSecondaryWindows();
    // "EXIT" was confirmed: the program ends.
    void quitRequested();

private:
    ChangeLog log_;
    ImportWait importWait_;
    Services services_;
    Workspace workspace_;
    ColourCommands palette_;
    AreaSelection selection_;
    TextCommand text_;
    PointerTools pointer_;
    ClipboardCommands clipboard_;
    FileCommands files_;
    EffectsCommands effects_;
    HelpCommands help_;
};
