#pragma once

#include "model/Colour.h"
#include "model/ViewMapping.h"

#include <QImage>
#include <QRect>

class QPainter;

// How the view is drawn: only the visible part, from the work image, at any cell size. The
// expanded raster is never magnified as a whole.
namespace viewdrawing {

struct Look {
    bool grid = true;         // grid lines when a cell is large enough
    bool checkerboard = true; // transparent pixels over a checkerboard, or in the key colour
    Colour transparent;       // the key colour of transparent pixels
    Colour outside;           // where the view shows no image
};

// Paints the visible part of the view inside `area` (visible-part coordinates): the cells the
// mapping shows there, the checkerboard under transparent pixels, the grid and the canvas edge.
void paint(QPainter& painter, const QImage& work, const ViewMapping& mapping, const Look& look,
           const QRect& area);

// The one place that shows transparency: fills `target` with the checkerboard, its squares
// anchored at `origin`, then draws `pixels` (ARGB, alpha 0 where transparent) over it.
void paintOverCheckerboard(QPainter& painter, const QRect& target, const QImage& pixels,
                           QPoint origin);

// The marching outline of a selection: a two-colour dash, light and dark, so that it shows on
// every background. It runs one pixel inside `outline`, whose left and top edges stand on grid
// lines, so that it lies between the grid lines' pixels. Each `phase` shifts the dashes.
void paintMarchingOutline(QPainter& painter, const QRect& outline, int phase);
} // namespace viewdrawing
