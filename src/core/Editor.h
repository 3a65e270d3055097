#pragma once

#include "core/ExpandedView.h"
#include "core/IconDocument.h"
#include "core/Layout.h"
#include "core/StartUp.h"

#include <QObject>
#include <QRect>
#include <optional>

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

    // Selectors opt16, opt32, optAny: which are enabled, and the one selected.
    struct Selectors {
        bool small = true;
        bool large = true;
        bool custom = false;
        SlotKind selected = SlotKind::Large;
    } selectors;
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
    // Save: writes the document to its file, asking for one when it has none. True if written.
    bool save();

signals:
    // Some view pixels changed; the rectangle is in view coordinates.
    void viewChanged(const QRect& rect);
    // Anything else the window shows changed: labels, selectors, slots, layout.
    void documentChanged();
    // The exit sequence closes the text dialog and the import window.
    void closeSecondaryWindows();

private:
    void switchToSlot(SlotKind kind);
    void refit(QSize image);
    void restartHistory();
    void copyWorkImageToSlot(SlotKind kind);
    // The Save dialog; nullopt when cancelled.
    std::optional<QString> askSavePath();
    bool writeIconFile(const QString& path);

    Prompts& prompts_;
    SettingsStore& settings_;
    QString programFolder_;
};
