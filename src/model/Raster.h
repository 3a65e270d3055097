#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QRect>

// Helpers for the editor's rasters. Every image raster is a QImage in Format_ARGB32 (straight,
// not premultiplied, alpha): a pixel is transparent when its alpha is 0, and partial alpha is kept
// exactly. Only what is shown on screen (the magnified view) is opaque Format_RGB32.
namespace raster {

// A raster of `size` in one opaque colour; Format_ARGB32 unless another format is asked for.
QImage filled(QSize size, Colour colour, QImage::Format format = QImage::Format_ARGB32);
// A Format_ARGB32 raster of `size` with every pixel transparent.
QImage cleared(QSize size);
void fill(QImage& image, const QRect& rect, Colour colour);
void fillPixels(QImage& image, const QRect& rect, QRgb pixel);

// The colour of a pixel, its alpha left out.
inline Colour at(const QImage& image, int x, int y) {
    return Colour::fromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}
inline QRgb pixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}
// Sets a pixel to the colour, opaque.
inline void set(QImage& image, int x, int y, Colour colour) {
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour.toQRgb();
}

// `image` in a box of `size`, as Format_ARGB32: it keeps its top-left part; new area is
// transparent.
QImage resizedBox(const QImage& image, QSize size);

// The image converted to Format_ARGB32 (straight alpha), or a shallow copy if it already is.
QImage asArgb32(const QImage& image);
// The same with every clear pixel (alpha 0) the one transparent pixel value, whatever colour the
// file gave it, so that two rasters that look the same compare equal.
QImage asEditorRaster(const QImage& image);
// The image converted to Format_RGB32 (alpha dropped), or a shallow copy if it already is.
QImage asRgb32(const QImage& image);

// How a drawn pixel meets the one under it: replaces it, alpha and all, or is drawn over it by its
// alpha (alpha 0 leaves the target as it was, 255 replaces it).
enum class RasterOp { Copy, Over };

// Draws `sourceRect` of `source` into `targetRect` of `target` without smoothing: each target
// pixel takes the source pixel under its centre, combined with it by `op`. Both are 32-bit
// rasters with straight alpha (Format_ARGB32, or Format_RGB32, which is opaque). Target pixels
// outside `target` are skipped; `sourceRect` must lie inside `source`. Returns the target pixels
// written.
QRect stretchDraw(QImage& target, const QRect& targetRect, const QImage& source,
                  const QRect& sourceRect, RasterOp op = RasterOp::Copy);

// An image split for a format that has no alpha, as Format_RGB32 rasters: where a pixel is
// transparent the mask is white and the sprite black; elsewhere the mask is black and the sprite
// holds the pixel as it shows over `key`. A pixel is transparent when its alpha is 0, and, in an
// image without alpha (Format_RGB32), when it is `key`.
struct MaskAndSprite {
    QImage mask;
    QImage sprite;
};
MaskAndSprite maskAndSprite(const QImage& image, Colour key);
// Draws `source` by its alpha over the top-left of `target`, clipped to both. Per pixel and
// channel, with old the target's channel, c the source's and a the source's alpha: a = 255 gives
// c, a = 0 keeps old, anything between gives (c * a + old * (255 - a) + 127) / 255.
// A source without alpha is drawn opaque.
void composeAlpha(QImage& target, const QImage& source);
// A new Format_RGB32 raster of the source's size: the source drawn as composeAlpha draws it over
// `background`.
QImage composedOver(const QImage& source, Colour background);
// One pixel as composedOver shows it.
QRgb shownOver(QRgb pixel, Colour background);
// One row of that composition: `width` pixels of `top` drawn by their alpha over `under` into
// `out`, which may be `under`. Every pixel out is opaque.
void composeRow(const QRgb* top, const QRgb* under, QRgb* out, int width);

// The image as Format_ARGB32 with every pixel of colour `key` made transparent (alpha 0); the
// other pixels keep their colour and alpha.
QImage keyedToAlpha(const QImage& image, Colour key);

} // namespace raster
