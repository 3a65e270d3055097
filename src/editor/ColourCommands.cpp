// Choosing the left and right colours: the two palettes, the colour dialog, the transparent
// swatch, and the read-out of the colour under the pointer.
#include "editor/Editor.h"

#include "model/Raster.h"
#include "platform/Prompts.h"

void Editor::palettePress(const QImage& palette, int button, int x, int y) {
    colours.lastPaletteButton = button;
    if (!palette.rect().contains(x, y))
        return;
    const Colour picked = raster::at(palette, x, y);
    colours.setForButton(button, nudged(picked, doc.transparentColor));
    colours.dialogStartColor = picked;
    emit coloursChanged();
}

void Editor::paletteMove(const QImage& palette, int x, int y) {
    if (!palette.rect().contains(x, y))
        return;
    colours.readOut(raster::at(palette, x, y));
    emit statusChanged();
}

void Editor::pic16Color_MouseDown(int button, int, int x, int y) {
    palettePress(pic16Color, button, x, y);
}

void Editor::picBasic_MouseDown(int button, int, int x, int y) {
    palettePress(picBasic, button, x, y);
}

void Editor::pic16Color_MouseMove(int, int, int x, int y) {
    paletteMove(pic16Color, x, y);
}

void Editor::picBasic_MouseMove(int, int, int x, int y) {
    paletteMove(picBasic, x, y);
}

void Editor::palette_DblClick() {
    chooseColorByDialog(colours.lastPaletteButton);
}

void Editor::PicMseColor_DblClick() {
    colours.dialogStartColor = colours.left;
    chooseColorByDialog(1);
}

void Editor::PicMseColorR_DblClick() {
    colours.dialogStartColor = colours.right;
    chooseColorByDialog(2);
}

void Editor::PicMseColor_MouseMove() {
    colours.readOut(colours.left);
    emit statusChanged();
}

void Editor::PicMseColorR_MouseMove() {
    colours.readOut(colours.right);
    emit statusChanged();
}

void Editor::picTransparent_MouseDown(int button, int, int, int) {
    // No nudge: this is how the user gets a colour that paints transparent pixels.
    colours.setForButton(button, doc.transparentColor);
    emit coloursChanged();
}

void Editor::picTransparent_MouseMove() {
    colours.readOut(doc.transparentColor);
    emit statusChanged();
}

void Editor::chooseColorByDialog(int button) {
    const std::optional<Colour> chosen = prompts_.chooseColour(colours.dialogStartColor);
    if (!chosen)
        return;
    const Colour colour = nudged(*chosen, doc.transparentColor);
    colours.setForButton(button, colour);
    colours.dialogStartColor = colour;
    // A colour chosen by hand is meant to be painted: an eraser now paints like the pencil.
    tools.eraserOn = false;
    emit coloursChanged();
    emit toolsChanged();
}
