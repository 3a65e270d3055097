/*
 * Keeps the pointer read-out in step: readOut stores the colour, then the three parts and the "R G
 * B" caption are recomputed from it.
 */
#include "edit/ColourState.h"

void ColourState::readOut(Colour c) {
    colorUnderMouse = c;
    showColorUnderMouse();
}

void ColourState::showColorUnderMouse() {
    mouseR = colorUnderMouse.red();
    mouseG = colorUnderMouse.green();
    mouseB = colorUnderMouse.blue();
    lblRGB = QStringLiteral("R %1 G %2 B %3").arg(mouseR).arg(mouseG).arg(mouseB);
}

Colour nudged(Colour chosen, Colour transparent) {
    if (chosen != transparent)
        return chosen;
    return Colour::fromRgb(chosen.red(), chosen.green() + 1, chosen.blue());
}
