// Choosing the left and right colours: the two palettes, the colour dialog, the transparent
// swatch, and the read-out of the colour under the pointer.
#include "editor/ColourCommands.h"

#include "editor/Workspace.h"

#include "model/Raster.h"
#include "platform/Dialogs.h"

ColourCommands::ColourCommands(const Workspace& workspace, Dialogs& dialogs, ChangeLog& log)
    : workspace_(workspace), dialogs_(dialogs), log_(log) {}

void ColourCommands::palettePress(const QImage& palette, int button, int x, int y) {
    colours.lastPaletteButton = button;
    if (!palette.rect().contains(x, y))
        return;
    const Colour picked = raster::at(palette, x, y);
    colours.setForButton(button, nudged(picked, workspace_.doc.transparentColor));
    colours.dialogStartColor = picked;
    log_.add(Change::Colours);
}

void ColourCommands::paletteMove(const QImage& palette, int x, int y) {
    if (!palette.rect().contains(x, y))
        return;
    colours.readOut(raster::at(palette, x, y));
    log_.add(Change::Status);
}

void ColourCommands::pic16Color_MouseDown(int button, int, int x, int y) {
    palettePress(pic16Color, button, x, y);
}

void ColourCommands::picBasic_MouseDown(int button, int, int x, int y) {
    palettePress(picBasic, button, x, y);
}

void ColourCommands::pic16Color_MouseMove(int, int, int x, int y) {
    paletteMove(pic16Color, x, y);
}

void ColourCommands::picBasic_MouseMove(int, int, int x, int y) {
    paletteMove(picBasic, x, y);
}

bool ColourCommands::palette_DblClick() {
    return chooseColorByDialog(colours.lastPaletteButton);
}

bool ColourCommands::PicMseColor_DblClick() {
    colours.dialogStartColor = colours.left;
    return chooseColorByDialog(1);
}

bool ColourCommands::PicMseColorR_DblClick() {
    colours.dialogStartColor = colours.right;
    return chooseColorByDialog(2);
}

void ColourCommands::PicMseColor_MouseMove() {
    colours.readOut(colours.left);
    log_.add(Change::Status);
}

void ColourCommands::PicMseColorR_MouseMove() {
    colours.readOut(colours.right);
    log_.add(Change::Status);
}

void ColourCommands::picTransparent_MouseDown(int button, int, int, int) {
    // No nudge: this is how the user gets a colour that paints transparent pixels.
    colours.setForButton(button, workspace_.doc.transparentColor);
    log_.add(Change::Colours);
}

void ColourCommands::picTransparent_MouseMove() {
    colours.readOut(workspace_.doc.transparentColor);
    log_.add(Change::Status);
}

bool ColourCommands::chooseColorByDialog(int button) {
    const std::optional<Colour> chosen = dialogs_.chooseColour(colours.dialogStartColor);
    if (!chosen)
        return false;
    const Colour colour = nudged(*chosen, workspace_.doc.transparentColor);
    colours.setForButton(button, colour);
    colours.dialogStartColor = colour;
    log_.add(Change::Colours);
    return true;
}
