#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// Fills the 4-connected region of the seed's colour with `fill`. Returns the rectangle of the
// pixels that changed: empty when the seed lies off the image or already has the fill colour.
QRect floodFill(QImage& image, QPoint seed, Colour fill);
