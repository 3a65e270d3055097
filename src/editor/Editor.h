#pragma once

#include "editor/Changes.h"
#include "editor/ClipboardCommands.h"
#include "editor/ColourCommands.h"
#include "editor/EffectsCommands.h"
#include "editor/FileCommands.h"
#include "editor/HelpCommands.h"
#include "editor/PointerTools.h"
#include "editor/Services.h"
#include "editor/Workspace.h"

#include <QObject>
#include <QStringList>

// The main window's logic without any widget: Form1 forwards its events here with the handlers'
// names and draws what the parts hold; tests drive the same calls. Each handler runs in its part
// and the window hears once, when the handler returns, what changed.
class Editor : public QObject {
    Q_OBJECT

    // Every handler runs through one of these, so that the window hears once what it changed.
    template <typename Handler> auto run(Handler&& handler) { return log_.run(handler); }
    // A command of a button, menu or key: a gesture in progress ends first.
    template <typename Handler> auto command(Handler&& handler) {
        return log_.run([&] {
            pointer.endGesture();
            return handler();
        });
    }
    template <typename Dialog> void colourDialog(Dialog&& dialog) {
        command([&] {
            if (dialog())
                pointer.colourChosenByHand();
        });
    }

public:
    // `windowBackground` is the window's background colour, sampled before start-up;
    // `programFolder` is the folder of the executable ("temp.ico" lives there).
    Editor(const Services& services, Colour windowBackground, QString programFolder);

    Workspace workspace;
    ColourCommands palette;
    PointerTools pointer;
    ClipboardCommands clipboard;
    FileCommands files;
    EffectsCommands effectsMenu;
    HelpCommands help;

    // Start-up after the window is shown: everything from sampling the transparent colour to
    // the command line. `arguments` are its words after the program name.
    void startUp(const QStringList& arguments);

    // The view and the slots.
    void PaintDown() {
        run([&] { workspace.PaintDown(); });
    }
    void windowResized(QSize client) {
        run([&] { workspace.windowResized(client); });
    }
    void chooseMode(int listIndex) {
        command([&] { workspace.chooseMode(listIndex); });
    }
    void selectSlot(SlotKind kind) {
        command([&] { workspace.selectSlot(kind); });
    }
    void reselectSlot(SlotKind kind) {
        command([&] { workspace.reselectSlot(kind); });
    }
    // Double-click on optAny: the size dialog, then the switch to the Custom slot.
    void optAnyDoubleClick();

    // The file commands.
    bool savePrompt() {
        return command([&] { return files.savePrompt(); });
    }
    bool exitRequested() {
        return command([&] { return files.exitRequested(); });
    }
    void toolbarButtonClick(const QString& key) {
        command([&] {
            if (!help.toolbarButtonClick(key))
                files.toolbarButtonClick(key);
        });
    }
    void toolbarMenuClick(const QString& key) {
        command([&] {
            if (!help.toolbarMenuClick(key))
                files.toolbarMenuClick(key);
        });
    }
    void openFile(int mode) {
        command([&] { files.openFile(mode); });
    }
    void newIcon() {
        command([&] { files.newIcon(); });
    }
    bool save() {
        return command([&] { return files.save(); });
    }
    bool saveAs() {
        return command([&] { return files.saveAs(); });
    }
    void exportImage() {
        command([&] { files.exportImage(); });
    }

    // Tool buttons.
    void cmdPaint_Click() {
        command([&] { pointer.cmdPaint_Click(); });
    }
    void cmdErase_Click() {
        command([&] { pointer.cmdErase_Click(); });
    }
    void cmdLine_Click() {
        command([&] { pointer.cmdLine_Click(); });
    }
    void cmdFlood_Click() {
        command([&] { pointer.cmdFlood_Click(); });
    }
    void cmdCircleDraw_Click() {
        command([&] { pointer.cmdCircleDraw_Click(); });
    }
    void cmdFillCircleDraw_Click() {
        command([&] { pointer.cmdFillCircleDraw_Click(); });
    }
    void cmdRect_Click() {
        command([&] { pointer.cmdRect_Click(); });
    }
    void cmdFillBox_Click() {
        command([&] { pointer.cmdFillBox_Click(); });
    }
    void cmdText_Click() {
        command([&] { pointer.cmdText_Click(); });
    }
    void cmdRegion_Click() {
        command([&] { pointer.cmdRegion_Click(); });
    }
    void cmdPicker_Click() {
        command([&] { pointer.cmdPicker_Click(); });
    }

    // The area selection's marching timer and keys.
    void Timer1_Timer() {
        run([&] { pointer.Timer1_Timer(); });
    }
    void cancelSelection() {
        command([&] { pointer.cancelSelection(); });
    }
    void deleteSelection() {
        command([&] { pointer.deleteSelection(); });
    }

    // Pointer over the view, the work image and the window.
    void picContainer_MouseDown(int button, int shift, int x, int y) {
        run([&] { pointer.picContainer_MouseDown(button, shift, x, y); });
    }
    void picContainer_MouseMove(int button, int shift, int x, int y) {
        run([&] { pointer.picContainer_MouseMove(button, shift, x, y); });
    }
    void picContainer_MouseUp(int button, int shift, int x, int y) {
        run([&] { pointer.picContainer_MouseUp(button, shift, x, y); });
    }
    void picReal_MouseMove(int button, int shift, int x, int y) {
        run([&] { pointer.picReal_MouseMove(button, shift, x, y); });
    }
    void Form_MouseMove() {
        run([&] { pointer.Form_MouseMove(); });
    }

    // Colours.
    void pic16Color_MouseDown(int button, int shift, int x, int y) {
        run([&] { palette.pic16Color_MouseDown(button, shift, x, y); });
    }
    void picBasic_MouseDown(int button, int shift, int x, int y) {
        run([&] { palette.picBasic_MouseDown(button, shift, x, y); });
    }
    void pic16Color_MouseMove(int button, int shift, int x, int y) {
        run([&] { palette.pic16Color_MouseMove(button, shift, x, y); });
    }
    void picBasic_MouseMove(int button, int shift, int x, int y) {
        run([&] { palette.picBasic_MouseMove(button, shift, x, y); });
    }
    void PicMseColor_MouseMove() {
        run([&] { palette.PicMseColor_MouseMove(); });
    }
    void PicMseColorR_MouseMove() {
        run([&] { palette.PicMseColorR_MouseMove(); });
    }
    void picTransparent_MouseDown(int button, int shift, int x, int y) {
        run([&] { palette.picTransparent_MouseDown(button, shift, x, y); });
    }
    void picTransparent_MouseMove() {
        run([&] { palette.picTransparent_MouseMove(); });
    }
    void palette_DblClick() {
        colourDialog([&] { return palette.palette_DblClick(); });
    }
    void PicMseColor_DblClick() {
        colourDialog([&] { return palette.PicMseColor_DblClick(); });
    }
    void PicMseColorR_DblClick() {
        colourDialog([&] { return palette.PicMseColorR_DblClick(); });
    }

    // The Effects menu.
    effects::Enabling nmuEffects_Click() {
        return run([&] { return effectsMenu.nmuEffects_Click(); });
    }
    void mnuHorz_Click() {
        command([&] { effectsMenu.mnuHorz_Click(); });
    }
    void mnuVert_Click() {
        command([&] { effectsMenu.mnuVert_Click(); });
    }
    void mnuRotateRight_Click() {
        command([&] { effectsMenu.mnuRotateRight_Click(); });
    }
    void mnuRotateLeft_Click() {
        command([&] { effectsMenu.mnuRotateLeft_Click(); });
    }
    void mnubuild32_Click() {
        command([&] { effectsMenu.mnubuild32_Click(); });
    }
    void mnubuild16_Click() {
        command([&] { effectsMenu.mnubuild16_Click(); });
    }

    // History.
    void recordState() {
        run([&] { workspace.recordState(); });
    }
    void undo() {
        command([&] { workspace.undo(); });
    }
    void redo() {
        command([&] { workspace.redo(); });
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
    Services services_;
};
