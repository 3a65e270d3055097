#pragma once

#include "model/Colour.h"
#include "model/ViewMapping.h"

#include <QImage>
#include <QPoint>
#include <optional>

// The magnified view (picContainer): cellSize screen pixels per image pixel with a one-pixel
// grid. It has a drawn surface and, like every picture box of the editor, an optional stored
// picture that clearing the drawing brings back.
class ExpandedView {
public:
    QImage raster;  // what the user sees: opaque, Format_RGB32
    QImage picture; // the stored picture; null when none
    QPoint position;
    Colour background; // also what the image's transparent pixels show, blended by their alpha

    // New size; the drawn content keeps its top-left part, new area shows the background.
    void resize(QSize size);
    // Clears the drawing: the stored picture shows again, or the background if there is none.
    void clearDrawing();
    void storePicture() { picture = raster.copy(); }
    void removePicture() { picture = QImage(); }
    // Fills the whole view with the background and draws the grid in `colour`.
    void clearWithGrid(int cellSize, Colour colour);
    // Draws the grid lines at every multiple of cellSize up to the view's size.
    void drawGrid(int cellSize, Colour colour);
    // The repaint of the work image: stretched to cellSize screen pixels per pixel, then, when
    // cellSize > 1, the grid. The grid colour is sticky: the alternative colour is kept while the
    // view's top-left pixel shows it before the repaint. Returns the colour of the frame to draw
    // around picReal, or nothing at cellSize 1 (no grid, no frame).
    std::optional<Colour> paint(const QImage& work, const ViewMapping& mapping);
    // Repaints only the view pixels of a block of cells from the work image; the grid stays.
    // Returns the view rectangle that was repainted.
    QRect paintCells(const QImage& work, const ViewMapping& mapping, const QRect& cells);

private:
    // The stretch of the work image into `area` of the view: each view pixel takes the image
    // pixel the mapping shows there.
    void stretchRows(const QImage& work, const ViewMapping& mapping, const QRect& area);
};
