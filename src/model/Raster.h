#pragma once

#include "model/Colour.h"

#include <QImage>
#include <QRect>

// Helpers for the editor's rasters: every raster is a QImage in Format_RGB32.
namespace raster {

QImage filled(QSize size, Colour colour);
void fill(QImage& image, const QRect& rect, Colour colour);

inline Colour at(const QImage& image, int x, int y) {
    return Colour::fromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}
inline void set(QImage& image, int x, int y, Colour colour) {
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour.toQRgb();
}

// `image` in a box of `size`: it keeps its top-left part; new area shows `background`.
QImage resizedBox(const QImage& image, QSize size, Colour background);

// The image converted to Format_RGB32 (alpha dropped), or a shallow copy if it already is.
QImage asRgb32(const QImage& image);

// How a drawn pixel meets the one under it: replaces it, or is combined bit by bit (AND keeps the
// target where the source is white, OR where it is black).
enum class RasterOp { Copy, And, Or };

// Draws `sourceRect` of `source` into `targetRect` of `target` without smoothing: each target
// pixel takes the source pixel under its centre, combined with it by `op`. Target pixels outside
// `target` are skipped; `sourceRect` must lie inside `source`. Returns the target pixels written.
QRect stretchDraw(QImage& target, const QRect& targetRect, const QImage& source,
                  const QRect& sourceRect, RasterOp op = RasterOp::Copy);

// A block split by its colour key: where a pixel is `key` the mask is white and the sprite black
// (the block is transparent there); elsewhere the mask is black and the sprite keeps the pixel.
// ANDing the mask into a raster and then ORing the sprite stamps the block's opaque pixels.
struct MaskAndSprite {
    QImage mask;
    QImage sprite;
};
MaskAndSprite maskAndSprite(const QImage& block, Colour key);
// Draws `source` by its alpha over the top-left of `target`, clipped to both. Per pixel and
// channel, with old the target's channel, c the source's and a the source's alpha: a = 255 gives
// c, a = 0 keeps old, anything between gives (c * a + old * (255 - a) + 127) / 255.
// A source without alpha is drawn opaque.
void composeAlpha(QImage& target, const QImage& source);
// A new raster of the source's size: the source drawn as composeAlpha draws it over `background`.
QImage composedOver(const QImage& source, Colour background);

// The image as Format_ARGB32 with every pixel of colour `key` made transparent (alpha 0); the
// other pixels keep their colour and alpha.
QImage keyedToAlpha(const QImage& image, Colour key);

} // namespace raster
