// Choosing the left and right colours: the two palettes, the colour dialog, the transparent
// swatch, and the read-out of the colour under the pointer.
#include "editor/ColourCommands.h"

#include "editor/Workspace.h"

#include "model/Raster.h"
#include "platform/Dialogs.h"

ColourCommands::ColourCommands(const Workspace& workspace, Dialogs& dialogs, ChangeLog& log)
    : workspace_(workspace), dialogs_(dialogs), log_(log) {}

// The button is stored before the bounds check, so even a press outside the palette decides which
// colour a later palette double-click sets.
void ColourCommands::palettePress(const QImage& palette, MouseButton button, QPoint at) {
    colours.lastPaletteButton = button;
    if (!palette.rect().contains(at))
        return;
    const Colour picked = raster::at(palette, at.x(), at.y());
    // The button's colour is stored as `nudged` against the transparent colour, but the dialog's
    // start colour keeps the raw picked value.
    colours.setForButton(button, nudged(picked, workspace_.doc.transparentColor));
    colours.dialogStartColor = picked;
    log_.add(Change::Colours);
}

// A hover only updates the read-out and logs Status; neither colour changes.
void ColourCommands::paletteMove(const QImage& palette, QPoint at) {
    if (!palette.rect().contains(at))
        return;
    colours.readOut(raster::at(palette, at.x(), at.y()));
    log_.add(Change::Status);
}

void ColourCommands::paletteSwatchPressed(MouseButton button, QPoint at) {
    palettePress(standardPalette, button, at);
}

void ColourCommands::spectrumPressed(MouseButton button, QPoint at) {
    palettePress(spectrum, button, at);
}

void ColourCommands::paletteSwatchHovered(QPoint at) {
    paletteMove(standardPalette, at);
}

void ColourCommands::spectrumHovered(QPoint at) {
    paletteMove(spectrum, at);
}

// The dialog sets the colour of the last button pressed on a palette and starts from the colour
// that press picked.
bool ColourCommands::paletteDoubleClicked() {
    return chooseColorByDialog(colours.lastPaletteButton);
}

// The dialog is started from the current left colour rather than from the last palette pick.
bool ColourCommands::leftColourDoubleClicked() {
    colours.dialogStartColor = colours.left;
    return chooseColorByDialog(MouseButton::Left);
}

bool ColourCommands::rightColourDoubleClicked() {
    colours.dialogStartColor = colours.right;
    return chooseColorByDialog(MouseButton::Right);
}

void ColourCommands::leftColourHovered() {
    colours.readOut(colours.left);
    log_.add(Change::Status);
}

void ColourCommands::rightColourHovered() {
    colours.readOut(colours.right);
    log_.add(Change::Status);
}

void ColourCommands::transparentSwatchPressed(MouseButton button) {
    // No nudge: this is how the user gets a colour that paints transparent pixels.
    colours.setForButton(button, workspace_.doc.transparentColor);
    log_.add(Change::Colours);
}

void ColourCommands::transparentSwatchHovered() {
    colours.readOut(workspace_.doc.transparentColor);
    log_.add(Change::Status);
}

// A cancelled dialog changes nothing and logs nothing. A chosen colour is nudged, stored for the
// button, and becomes the start colour of the next dialog.
bool ColourCommands::chooseColorByDialog(MouseButton button) {
    const std::optional<Colour> chosen = dialogs_.chooseColour(colours.dialogStartColor);
    if (!chosen)
        return false;
    const Colour colour = nudged(*chosen, workspace_.doc.transparentColor);
    colours.setForButton(button, colour);
    colours.dialogStartColor = colour;
    log_.add(Change::Colours);
    return true;
}

void ColourCommands::swapColours() {
    // Only the two colours trade places; the dialog's start colour is left as it was.
    std::swap(colours.left, colours.right);
    log_.add(Change::Colours);
}
