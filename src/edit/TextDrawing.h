#pragma once

#include "model/Colour.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// Text written into an icon's pixels. One font pixel is one image pixel, and every pixel the text
// covers takes exactly the text colour: no anti-aliasing, since a blended edge over the
// transparent colour would become an opaque fringe in the saved icon.

// Screen rasters are 96 dots per inch: `font` with its point size turned into pixels at that
// resolution. A font already given in pixels is returned as it is.
QFont atScreenResolution(const QFont& font);

// The top-left corner of the text's line box for a text press on image cell `cell`: one pixel
// to the left and two above.
QPoint textTopLeftForCell(QPoint cell);

// Draws one line of text with the top-left corner of its line box (the top of the ascent, not
// the baseline) at `topLeft`, over the existing pixels without a background, clipped at the
// image's edges. Underline and strikethrough are drawn as the font asks. Returns the rectangle of
// the pixels the text covers inside the image (empty when it covers none).
QRect drawTextLine(QImage& image, QPoint topLeft, const QString& text, const QFont& font,
                   Colour colour);
