#pragma once

#include "edit/ColourState.h"
#include "edit/Palettes.h"
#include "editor/Changes.h"

#include <QImage>

class Dialogs;
class Workspace;

// The left and right colours and how they are chosen: the two palettes, the colour dialog, the
// transparent swatch, and the read-out of the colour under the pointer.
class ColourCommands {
public:
    ColourCommands(const Workspace& workspace, Dialogs& dialogs, ChangeLog& log);

    ColourState colours;
    // The 16-colour palette and the spectrum the window shows.
    const QImage standardPalette = palettes::standard16();
    const QImage spectrum = palettes::spectrum();

    void paletteSwatchPressed(MouseButton button, QPoint at);
    void spectrumPressed(MouseButton button, QPoint at);
    void paletteSwatchHovered(QPoint at);
    void spectrumHovered(QPoint at);
    void leftColourHovered();
    void rightColourHovered();
    void transparentSwatchPressed(MouseButton button);
    void transparentSwatchHovered();
    // X: the left and the right colour change places.
    void swapColours();
    // The colour dialogs: each returns true when the user chose a colour.
    bool paletteDoubleClicked();
    bool leftColourDoubleClicked();
    bool rightColourDoubleClicked();

private:
    bool chooseColorByDialog(MouseButton button);
    void palettePress(const QImage& palette, MouseButton button, QPoint at);
    void paletteMove(const QImage& palette, QPoint at);

    const Workspace& workspace_;
    Dialogs& dialogs_;
    ChangeLog& log_;
};
