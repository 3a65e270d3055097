#pragma once

#include "editor/ExpandedView.h"
#include "model/IconDocument.h"
#include "editor/Layout.h"
#include "editor/StartUp.h"
#include "edit/ColourState.h"
#include "edit/History.h"
#include "edit/Palettes.h"
#include "tools/ToolState.h"

#include <QObject>
#include <QRect>
#include <optional>

struct AppError;
class Prompts;
class SettingsStore;

// The state and the event handlers of the main window, without any widget. Form1 forwards its
// events here with the handlers' names and draws what this holds; tests drive the same calls.
class Editor : public QObject {
    Q_OBJECT
public:
    // `windowBackground` is the window's background colour, sampled before start-up;
    // `programFolder` is the folder of the executable ("temp.ico" lives there).
    Editor(Prompts& prompts, SettingsStore& settings, Colour windowBackground,
           QString programFolder);

    IconDocument doc;
    ExpandedView view;
    WindowLayout windowLayout;

    // Selectors opt16, opt32, optAny: the one selected. Which are enabled follows iconMode.
    struct Selectors {
        SlotKind selected = SlotKind::Large;
    } selectors;
    ModeRule enabledSelectors() const { return iconmode::rule(doc.iconMode); }
    // The frame drawn on the window around picReal by the last repaint with a grid.
    std::optional<Colour> workFrameColour;

    // Start-up after the window is shown: everything from sampling the transparent colour to
    // the command line. `rawCommandLine` is the text after the program name.
    void startUp(const QString& rawCommandLine);

    void PaintDown();
    // Window resize notification with the new client size (not called while minimised).
    void windowResized(QSize client);
    // The user picks an entry of cbo_mode, or code sets its index (0-based).
    void chooseMode(int listIndex);
    // A selector becomes selected; nothing happens if it already is.
    void selectSlot(SlotKind kind);
    // Clears the selector and selects it again: the switch runs even for the current slot.
    void reselectSlot(SlotKind kind);
    // Double-click on optAny: the size dialog, then the switch to the Custom slot.
    void optAnyDoubleClick();

    // The prompt before New and Open: true when the caller may go on.
    bool savePrompt();
    // The close request and "EXIT": true when the window may close.
    bool exitRequested();
    // The file commands (toolbar, menus, keys). Each returns when its dialogs have closed.
    void toolbarButtonClick(const QString& key);
    void toolbarMenuClick(const QString& key);
    // Opens a file: mode 0 an icon (or any picture) into the document, 1 a picture into the
    // current slot, 3 the file named on the command line.
    void openFile(int mode);
    void newIcon();
    // "SAVE": writes the document to its icon file, asking for one when it has none.
    bool save();
    // "Save as...": always asks for the file. True if written.
    bool saveAs();
    // "Export as...": the image being edited as a PNG or BMP picture.
    void exportImage();
    // Writes the slots chosen by iconMode to `path`, the Custom image at `mytype` bits per pixel;
    // a failure is shown ("WriteDataToFile ...") and reported by returning false.
    bool Create24BitIcon(int mytype, const QString& path);

    // --- Drawing tools, colours and history ---
    ToolFlags tools;
    GestureState gesture;
    SelectionState selection;
    ShapeStyle shapeStyle;
    ToolButtonFaces toolButtons;
    ToolCursor viewCursor = ToolCursor::picPencil;
    QString lblMsePos;
    ColourState colours;
    QImage pic16Color = palettes::standard16();
    QImage picBasic = palettes::spectrum();
    ModCollections history;

    // Tool buttons (tools/ToolSelection.cpp).
    void cmdPaint_Click();
    void cmdErase_Click();
    void cmdLine_Click();
    void cmdFlood_Click();
    void cmdCircleDraw_Click();
    void cmdFillCircleDraw_Click();
    void cmdRect_Click();
    void cmdFillBox_Click();
    void cmdText_Click();
    void cmdRegion_Click();
    void cmdPicker_Click();
    void ResetTools();
    void ClearToolButtons();

    // Pointer over the view, the work image and the window (tools/PointerHandlers.cpp).
    void picContainer_MouseDown(int button, int shift, int x, int y);
    void picContainer_MouseMove(int button, int shift, int x, int y);
    void picContainer_MouseUp(int button, int shift, int x, int y);
    void picReal_MouseMove(int button, int shift, int x, int y);
    void Form_MouseMove();

    // Colours (edit/ColourCommands.cpp).
    void pic16Color_MouseDown(int button, int shift, int x, int y);
    void picBasic_MouseDown(int button, int shift, int x, int y);
    void pic16Color_MouseMove(int button, int shift, int x, int y);
    void picBasic_MouseMove(int button, int shift, int x, int y);
    void palette_DblClick();
    void PicMseColor_DblClick();
    void PicMseColorR_DblClick();
    void PicMseColor_MouseMove();
    void PicMseColorR_MouseMove();
    void picTransparent_MouseDown(int button, int shift, int x, int y);
    void picTransparent_MouseMove();
    void chooseColorByDialog(int button);

    // History (edit/HistoryCommands.cpp).
    void recordState();
    void undo();
    void redo();

signals:
    // Some view pixels changed; the rectangle is in view coordinates.
    void viewChanged(const QRect& rect);
    // The work image was copied into the current slot.
    void slotChanged();
    // Anything else the window shows changed: labels, selectors, slots, layout.
    void documentChanged();
    // The exit sequence closes the text dialog and the import window.
    void closeSecondaryWindows();
    // "EXIT" was confirmed: the program ends.
    void quitRequested();
    // Tool flags, the chosen button, the view's cursor or the Undo/Redo state changed.
    void toolsChanged();
    // The left or right colour changed.
    void coloursChanged();
    // lblMsePos or lblRGB changed.
    void statusChanged();
    // The keyboard focus goes to the view.
    void viewFocusRequested();

private:
    void switchToSlot(SlotKind kind);
    void refit(QSize image);
    void restartHistory();
    void copyWorkImageToSlot(SlotKind kind);
    // The Save dialog; nullopt when cancelled.
    std::optional<QString> askSavePath();
    bool saveTo(const QString& path);
    std::optional<QString> askOpenPath(int mode, int& filterIndex);
    bool openIconFile(const QString& path);
    bool openPicture(const QString& path, int mode);
    void rememberOpenFolder(const QString& path, int filterIndex);
    void showError(const AppError& error);
    void fillSlots(const QImage& picture, int mode);

    // Tool selection, pointer and colour helpers.
    void chooseTool(ToolButton button, ToolCursor cursor);
    void chooseShapeTool(ToolButton button, ShapeStyle::Kind kind, bool filled);
    void setViewCursor(ToolCursor cursor);
    void showPointerPosition(int x, int y);
    void readViewColour(int x, int y);
    void pencilStep(int button, int x, int y);
    void floodPress(int button, int x, int y);
    void pickerPress(int button, int x, int y);
    void palettePress(const QImage& palette, int button, int x, int y);
    void paletteMove(const QImage& palette, int x, int y);
    void finishEdit();
    // The work image after an undo or redo step, if the step was taken.
    void showHistoryStep(const std::optional<QImage>& image);
    void copyWorkImageToCurrentSlot();

    // The branches of the area selection (tools/SelectionGestures.cpp).
    void beginPasteDrag(int x, int y);
    void beginBlockDrag(int x, int y);
    void beginRubberBand(int x, int y);
    void pasteDragStep(int x, int y);
    void blockDragStep(int x, int y);
    void updateRubberBand(int x, int y);
    void dropPastedBlock(int x, int y);
    void dropSelectedBlock(int x, int y);
    void finishRubberBand(int x, int y);
    // The branches of the line and shape tools (tools/ShapeGestures.cpp).
    void beginLine(int button, int x, int y);
    void beginBox(int button, int x, int y);
    void beginEllipse(int button, int x, int y);
    void linePreview(int button, int x, int y);
    void boxPreview(int button, int x, int y);
    void ellipsePreview(int button, int x, int y);
    void finishLine(int button, int x, int y);
    void finishBox(int button, int x, int y);
    void finishEllipse(int button, int x, int y);
    void abandonEllipse();
    // The text tool's press (edit/TextPress.cpp).
    void textPress(int button, int x, int y);

    Prompts& prompts_;
    SettingsStore& settings_;
    QString programFolder_;
    QString commandLinePath_;
    bool importWaiting_ = false; // the import window is open; file commands wait for it
};
