/*
 * Translates GDI codes into Qt terms for the metafile device: ROP2 pen modes and ROP3 blit codes
 * become composition modes, pen styles become a QPen, and hatch indexes become brush styles. Codes
 * that match no case fall back to SourceOver or a default style. It also floods a region straight
 * in a QImage's pixels. It checks a DIB header against the buffer holding it before the player
 * decodes the bitmap, and counts the header's pixels for the charge.
 */
#include "iconfile/MetafileGdi.h"

#include "iconfile/DibHeader.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace wmf {

// Codes without a case, 11 and 13 among them, and any value outside 1 to 16 draw with plain
// SourceOver.
QPainter::CompositionMode penMode(int rop2) {
    switch (rop2) {
    case 1:
        return QPainter::RasterOp_ClearDestination;
    case 2:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination;
    case 4:
        return QPainter::RasterOp_NotSource;
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination;
    case 6:
        return QPainter::RasterOp_NotDestination;
    case 7:
        return QPainter::RasterOp_SourceXorDestination;
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9:
        return QPainter::RasterOp_SourceAndDestination;
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination;
    case 12:
        return QPainter::RasterOp_NotSourceOrDestination;
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination;
    case 15:
        return QPainter::RasterOp_SourceOrDestination;
    case 16:
        return QPainter::RasterOp_SetDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QPainter::CompositionMode blitMode(quint32 rop3) {
    // Only the third byte of a ROP3 code is looked at: SRCCOPY's 0x00CC0020 gives 0xCC, which
    // falls to SourceOver.
    switch (rop3 >> 16 & 0xFF) {
    case 0x88: // SRCAND
        return QPainter::RasterOp_SourceAndDestination;
    case 0xEE: // SRCPAINT
        return QPainter::RasterOp_SourceOrDestination;
    case 0x66: // SRCINVERT
    case 0x5A: // PATINVERT
        return QPainter::RasterOp_SourceXorDestination;
    case 0x33: // NOTSRCCOPY
        return QPainter::RasterOp_NotSource;
    case 0x55: // DSTINVERT
        return QPainter::RasterOp_NotDestination;
    case 0x00: // BLACKNESS
        return QPainter::RasterOp_ClearDestination;
    case 0xFF: // WHITENESS
        return QPainter::RasterOp_SetDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QPen gdiPen(int style, const QColor& colour, double width) {
    constexpr int nullPen = 5;
    // The low four bits pick the line style or the null pen; bits 0x0F00 pick the end cap and bits
    // 0xF000 the join, and each defaults to round.
    if ((style & 0x0F) == nullPen)
        return Qt::NoPen;
    // Widths under 1.5 pixels become Qt's cosmetic pen of width 0, one pixel wide at any scale.
    QPen result(colour, width < 1.5 ? 0 : width);
    switch (style & 0x0F) {
    case 1:
        result.setStyle(Qt::DashLine);
        break;
    case 2:
        result.setStyle(Qt::DotLine);
        break;
    case 3:
        result.setStyle(Qt::DashDotLine);
        break;
    case 4:
        result.setStyle(Qt::DashDotDotLine);
        break;
    default:
        break;
    }
    switch (style & 0x0F00) {
    case 0x0100:
        result.setCapStyle(Qt::SquareCap);
        break;
    case 0x0200:
        result.setCapStyle(Qt::FlatCap);
        break;
    default:
        result.setCapStyle(Qt::RoundCap);
    }
    switch (style & 0xF000) {
    case 0x1000:
        result.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        result.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

Qt::BrushStyle hatchPattern(int hatch) {
    static constexpr Qt::BrushStyle patterns[] = {Qt::HorPattern,   Qt::VerPattern,
                                                  Qt::BDiagPattern, Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
    // Indexes outside 0 to 5 are clamped to the nearer end, so the table is never read out of
    // range.
    return patterns[std::clamp(hatch, 0, 5)];
}

qint64 floodRegion(QImage& image, QPoint seed, QRgb colour, bool surface, QRgb fill) {
    // A seed outside the image fills nothing and returns 0.
    if (!image.rect().contains(seed))
        return 0;
    const int width = image.width();
    const auto inside = [&](const QRgb* line, int x) {
        // Alpha is forced to opaque before comparing, so pixels that differ only in alpha count as
        // one colour. A pixel already of the fill colour is never inside, which keeps the fill
        // from passing over its own work.
        const QRgb pixel = line[x] | 0xFF000000u;
        // A surface fill takes the pixels of the colour; a border fill takes the pixels of every
        // other colour.
        return pixel != fill && (pixel == colour) == surface;
    };
    const auto line = [&](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    if (!inside(line(seed.y()), seed.x()))
        return 0;
    // Whole runs at a time: each run is filled, then the rows above and below are searched once
    // for the runs that touch it.
    qint64 filled = 0;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        QRgb* row = line(p.y());
        // A point pushed earlier may have been filled by another run in the meantime, so it is
        // tested again.
        if (!inside(row, p.x()))
            continue;
        int left = p.x();
        while (left > 0 && inside(row, left - 1))
            --left;
        int right = p.x();
        while (right + 1 < width && inside(row, right + 1))
            ++right;
        std::fill(row + left, row + right + 1, fill);
        filled += right - left + 1;
        for (int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= image.height())
                continue;
            const QRgb* next = line(y);
            // Only one point is pushed for each run of inside pixels in the next row: after
            // pushing x, the loop skips to the run's end within left..right. Inside pixels 3..7
            // under a filled span 0..9 push only (3, y).
            for (int x = left; x <= right; ++x) {
                if (!inside(next, x))
                    continue;
                pending.emplace_back(x, y);
                while (x < right && inside(next, x + 1))
                    ++x;
            }
        }
    }
    // Each pixel is counted once, because a filled pixel is never inside again.
    return filled;
}

bool plausibleBitmap(const unsigned char* bytes, qint64 length) {
    // Bitmaps over 4096 x 4096 = 16,777,216 pixels, or with a width or height of zero or less, are
    // refused.
    constexpr qint64 largestBitmapPixels = qint64(4096) * 4096;
    const std::optional<dib::InfoHeader> header = dib::readInfoHeader(bytes, length);
    if (!header)
        return false;
    const qint64 width = header->width;
    const qint64 height = header->height;
    const int bits = header->bitCount;
    if (width <= 0 || height <= 0 || width * height > largestBitmapPixels)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    qint64 colours = header->coloursUsed;
    // A used-colour count of zero, or one above 2^bits, means the full palette: an 8-bit bitmap
    // with 0 used gives 256 entries. Above 8 bits no palette is counted.
    if (bits <= 8 && (colours == 0 || colours > (qint64(1) << bits)))
        colours = qint64(1) << bits;
    if (bits > 8)
        colours = 0;
    const quint32 compression = header->compression;
    if (compression != dib::uncompressed && compression != dib::bitFields)
        return compression <= 2; // run-length encoded: the decoder stops at the buffer's end
    const qint64 masks =
        compression == dib::bitFields && header->headerBytes == dib::infoHeaderBytes ? 12 : 0;
    // Core headers store each palette entry in 3 bytes, the others in 4.
    const qint64 bytesPerColour = header->core() ? 3 : 4;
    // The header, the masks, the palette and every row must fit in length: an 8-bit bitmap 16 rows
    // high with a full palette needs headerBytes + 1,024 + rowBytes() x 16.
    return header->headerBytes + masks + colours * bytesPerColour + header->rowBytes() * height <=
           length;
}

qint64 bitmapPixels(const unsigned char* bytes, qint64 length) {
    const std::optional<dib::InfoHeader> header = dib::readInfoHeader(bytes, length);
    // A header that cannot be read counts as zero pixels.
    return header ? header->width * header->height : 0;
}

} // namespace wmf
