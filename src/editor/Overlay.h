#pragma once

#include "model/Colour.h"
#include "tools/Shapes.h"

// What the view shows above its raster without changing any of its pixels: the preview of the
// shape being dragged. (The area selection's outline is the selection's own.)
struct Overlay {
    // The cells the release of a shape would paint, in `previewColour`. Each is drawn as a whole
    // cell, so the preview's outline is cellSize view pixels wide at every fit.
    shapes::Spans previewCells;
    Colour previewColour;
};
