#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// Fills the 4-connected region of the seed's pixel with `fill`. Pixels are alike when their colour
// and alpha are equal, and every transparent pixel (alpha 0) is like every other whatever its
// colour bytes. Returns the rectangle of the pixels that changed: empty when the seed lies off the
// image or is already like `fill`.
QRect floodFill(QImage& image, QPoint seed, QRgb fill);
