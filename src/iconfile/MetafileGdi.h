#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

// The drawing terms of Windows metafiles (GDI's raster operations, pen styles, hatches, flood
// fills, bitmap headers) in Qt's terms, for the metafile device.
namespace wmf {

inline constexpr int nothingDrawn = 11;    // R2_NOP: the pen leaves the picture as it is
inline constexpr int opaqueBackground = 2; // the background mode OPAQUE

// The pen's binary raster operation, R2_BLACK (1) to R2_WHITE (16).
QPainter::CompositionMode penMode(int rop2);
// A ternary raster operation of a bitmap or pattern fill, where it has a binary equivalent;
// anything else copies.
QPainter::CompositionMode blitMode(quint32 rop3);

// A pen of a LOGPEN style (line style, end cap and join bits), NoPen for PS_NULL. Widths below
// one and a half pixels draw one pixel wide.
QPen gdiPen(int style, const QColor& colour, double width);
// The pattern of a hatched brush, HS_HORIZONTAL (0) to HS_DIAGCROSS (5).
Qt::BrushStyle hatchPattern(int hatch);

// Fills the 4-connected region around the seed with `fill`: the pixels equal to `colour` (a
// surface fill), or those that differ from it (a fill up to a border of that colour). Gives the
// number of pixels filled.
qint64 floodRegion(QImage& image, QPoint seed, QRgb colour, bool surface, QRgb fill);

// A device-independent bitmap that the player's decoder can read without running past its
// buffer or looping over rows that are not there: a known header, a sane size and, when
// uncompressed, all of its rows.
bool plausibleBitmap(const unsigned char* bytes, qint64 length);
// The pixels of a bitmap that plausibleBitmap accepted.
qint64 bitmapPixels(const unsigned char* bytes, qint64 length);

} // namespace wmf
