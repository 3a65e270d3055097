#pragma once

#include "model/Colour.h"
#include "model/MouseButton.h"

#include <QString>

// The two painting colours and what goes with choosing them, plus the read-out of the colour
// under the pointer.
struct ColourState {
    Colour left = colours::black;  // PicMseColor: used with the left button
    Colour right = colours::white; // PicMseColorR: used with any other button
    Colour dialogStartColor = colours::black;
    MouseButton lastPaletteButton = MouseButton::None;
    Colour colorUnderMouse;
    int mouseR = 0;
    int mouseG = 0;
    int mouseB = 0;
    QString lblRGB;

    // The colour a press with `button` paints in.
    Colour forButton(MouseButton button) const {
        return button == MouseButton::Left ? left : right;
    }
    void setForButton(MouseButton button, Colour colour) {
        (button == MouseButton::Left ? left : right) = colour;
    }

    // The parts alone, before any pointer has been over a colour.
    void seedParts(Colour c) {
        mouseR = c.red();
        mouseG = c.green();
        mouseB = c.blue();
    }
    // Takes `c` as the colour under the pointer and shows its parts.
    void readOut(Colour c);
    // Recomputes the parts of colorUnderMouse and the caption.
    void showColorUnderMouse();
};

// A colour chosen from a palette or the dialog must not be the transparent colour: it moves one
// step of green away. With the transparent colour's green at 255 there is no step left and the
// colour stays as it is.
Colour nudged(Colour chosen, Colour transparent);
