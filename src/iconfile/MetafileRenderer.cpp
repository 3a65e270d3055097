#include "iconfile/MetafileRenderer.h"

#include "iconfile/MetafileHeader.h"
#include "model/Raster.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

// libwmf plays the records and keeps the device context (objects, mapping, clipping); this file
// is its device layer, which paints what the player asks for with QPainter into one raster.
namespace {

// Every allocation of the player is counted against metafilePlayerBudget; one beyond it fails,
// which the player reports as wmf_E_InsMem.
struct Budget {
    qint64 used = 0;
};

constexpr size_t allocationHeader = alignof(std::max_align_t);

void* budgetMalloc(void* context, size_t size) {
    auto* budget = static_cast<Budget*>(context);
    if (size > size_t(metafilePlayerBudget - budget->used))
        return nullptr;
    auto* block = static_cast<char*>(std::malloc(size + allocationHeader));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    budget->used += qint64(size);
    return block + allocationHeader;
}

void budgetFree(void* context, void* memory) {
    if (memory == nullptr)
        return;
    char* block = static_cast<char*>(memory) - allocationHeader;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    static_cast<Budget*>(context)->used -= qint64(size);
    std::free(block);
}

void* budgetRealloc(void* context, void* memory, size_t size) {
    if (memory == nullptr)
        return budgetMalloc(context, size);
    char* block = static_cast<char*>(memory) - allocationHeader;
    size_t old = 0;
    std::memcpy(&old, block, sizeof old);
    auto* budget = static_cast<Budget*>(context);
    if (size > old && size - old > size_t(metafilePlayerBudget - budget->used))
        return nullptr;
    auto* grown = static_cast<char*>(std::realloc(block, size + allocationHeader));
    if (grown == nullptr)
        return nullptr;
    std::memcpy(grown, &size, sizeof size);
    budget->used += qint64(size) - qint64(old);
    return grown + allocationHeader;
}

// The device's state for one play: the raster, the painter over it and the mapping inputs.
struct Device {
    QImage image;
    QPainter painter;
    wmf::MetafileFrame frame;
    QSizeF drawnExtent;
    QRegion clip;
    bool clipped = false;
    bool drawsText = false;
};

Device& device(wmfAPI* api) {
    return *static_cast<Device*>(api->user_data);
}

wmf::LogicalMapping mapping(const Device& d, const wmfDC* dc) {
    return wmf::logicalMapping(
        d.frame, d.image.size(),
        QRect(dc->Window.Ox, dc->Window.Oy, dc->Window.width, dc->Window.height), d.drawnExtent);
}

// The player hands out device coordinates: logical units from the window origin, times the
// size of a logical unit.
QPointF logical(const wmfDC* dc, wmfD_Coord point) {
    const double unitWidth = dc->pixel_width != 0 ? dc->pixel_width : 1;
    const double unitHeight = dc->pixel_height != 0 ? dc->pixel_height : 1;
    return {point.x / unitWidth + dc->Window.Ox, point.y / unitHeight + dc->Window.Oy};
}

QPointF toPixel(const Device& d, const wmfDC* dc, wmfD_Coord point) {
    return mapping(d, dc).toPixel(logical(dc, point));
}

// A device length along x (or y) in pixels.
double pixelsAcross(const Device& d, const wmfDC* dc, double length) {
    const double unitWidth = dc->pixel_width != 0 ? dc->pixel_width : 1;
    return std::abs(length / unitWidth * mapping(d, dc).scale.x());
}
double pixelsDown(const Device& d, const wmfDC* dc, double length) {
    const double unitHeight = dc->pixel_height != 0 ? dc->pixel_height : 1;
    return std::abs(length / unitHeight * mapping(d, dc).scale.y());
}

QColor qColour(const wmfRGB& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

constexpr int opaqueBackground = 2; // the background mode OPAQUE

// The binary raster operations of the pen (R2_BLACK = 1 ... R2_WHITE = 16); R2_NOP draws nothing.
constexpr int nothingDrawn = 11;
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

// The ternary raster operations of bitmaps and pattern fills that have a binary equivalent.
QPainter::CompositionMode blitMode(quint32 rop3) {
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

QImage bitmapImage(wmfAPI* api, wmfBMP bmp, QRect crop) {
    crop &= QRect(0, 0, bmp.width, bmp.height);
    if (bmp.data == nullptr || crop.isEmpty())
        return {};
    QImage image(crop.size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < crop.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The player's bitmaps count their rows from the bottom.
        const unsigned row = unsigned(bmp.height - 1 - (crop.y() + y));
        for (int x = 0; x < crop.width(); ++x) {
            wmfRGB rgb{0, 0, 0};
            wmf_ipa_bmp_color(api, &bmp, &rgb, unsigned(crop.x() + x), row);
            line[x] = qRgb(rgb.r, rgb.g, rgb.b);
        }
    }
    return image;
}

QPen pen(const Device& d, const wmfDC* dc) {
    const wmfPen* p = dc->pen;
    constexpr int nullPen = 5;
    if (p == nullptr || (p->lopnStyle & 0x0F) == nullPen)
        return Qt::NoPen;
    const double width = pixelsAcross(d, dc, p->width);
    QPen result(qColour(p->lopnColor), width < 1.5 ? 0 : width);
    switch (p->lopnStyle & 0x0F) {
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
    switch (p->lopnStyle & 0x0F00) {
    case 0x0100:
        result.setCapStyle(Qt::SquareCap);
        break;
    case 0x0200:
        result.setCapStyle(Qt::FlatCap);
        break;
    default:
        result.setCapStyle(Qt::RoundCap);
    }
    switch (p->lopnStyle & 0xF000) {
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

QBrush brush(wmfAPI* api, const wmfDC* dc) {
    const wmfBrush* b = dc->brush;
    if (b == nullptr)
        return Qt::NoBrush;
    switch (b->lbStyle) {
    case 0: // BS_SOLID
        return qColour(b->lbColor);
    case 2: { // BS_HATCHED
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                     Qt::BDiagPattern, Qt::FDiagPattern,
                                                     Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(qColour(b->lbColor), hatches[std::min<int>(b->lbHatch, 5)]);
    }
    case 3:   // BS_PATTERN
    case 5:   // BS_DIBPATTERN
    case 6: { // BS_DIBPATTERNPT
        const QImage pattern = bitmapImage(api, b->bmp, QRect(0, 0, b->bmp.width, b->bmp.height));
        return pattern.isNull() ? QBrush(qColour(b->lbColor)) : QBrush(pattern);
    }
    default: // BS_NULL and the others
        return Qt::NoBrush;
    }
}

// Sets the painter for one record: pen, brush and mode of the device context, and the clip.
// False when the record draws nothing.
bool prepare(wmfAPI* api, const wmfDC* dc, bool filled) {
    Device& d = device(api);
    if (dc->ROPmode == nothingDrawn)
        return false;
    QPainter& painter = d.painter;
    painter.setPen(pen(d, dc));
    QBrush fill = filled ? brush(api, dc) : QBrush(Qt::NoBrush);
    if (fill.style() > Qt::SolidPattern && fill.style() < Qt::LinearGradientPattern &&
        dc->bgmode == opaqueBackground)
        painter.setBackground(qColour(dc->bgcolor));
    painter.setBackgroundMode(dc->bgmode == opaqueBackground ? Qt::OpaqueMode
                                                             : Qt::TransparentMode);
    painter.setBrush(fill);
    painter.setCompositionMode(penMode(dc->ROPmode));
    painter.setClipRegion(d.clip);
    painter.setClipping(d.clipped);
    return true;
}

// The rectangle of a shape: Windows leaves out the right and bottom edges of its bounding box.
QRectF shapeRect(wmfAPI* api, const wmfDC* dc, wmfD_Coord topLeft, wmfD_Coord bottomRight) {
    const Device& d = device(api);
    QRectF rect = QRectF(toPixel(d, dc, topLeft), toPixel(d, dc, bottomRight)).normalized();
    if (d.painter.pen().style() != Qt::NoPen)
        rect.adjust(0, 0, -1, -1);
    return rect;
}

// The angle of a point seen from the centre of `rect`, in degrees counter-clockwise on the
// screen, as QPainter counts them.
double angleOf(QPointF point, const QRectF& rect) {
    const QPointF centre = rect.center();
    const double dx = (point.x() - centre.x()) / std::max(rect.width(), 1.0);
    const double dy = (point.y() - centre.y()) / std::max(rect.height(), 1.0);
    return std::atan2(-dy, dx) * 180 / M_PI;
}

enum class ArcKind { Arc, Pie, Chord };

void drawArcKind(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind) {
    if (!prepare(api, arc->dc, kind != ArcKind::Arc))
        return;
    const Device& d = device(api);
    const QRectF rect = shapeRect(api, arc->dc, arc->TL, arc->BR);
    // The player gives the radial points relative to the centre of the bounding box.
    wmfD_Coord centre{(arc->TL.x + arc->BR.x) / 2, (arc->TL.y + arc->BR.y) / 2};
    const QPointF start = toPixel(d, arc->dc, {centre.x + arc->start.x, centre.y + arc->start.y});
    const QPointF end = toPixel(d, arc->dc, {centre.x + arc->end.x, centre.y + arc->end.y});
    // The player turns the arc around: it runs counter-clockwise from `end` to `start`.
    const double from = angleOf(end, rect);
    double span = angleOf(start, rect) - from;
    if (span <= 0)
        span += 360;
    const int a = int(std::lround(from * 16));
    const int s = int(std::lround(span * 16));
    QPainter& painter = device(api).painter;
    switch (kind) {
    case ArcKind::Arc:
        painter.drawArc(rect, a, s);
        break;
    case ArcKind::Pie:
        painter.drawPie(rect, a, s);
        break;
    case ArcKind::Chord:
        painter.drawChord(rect, a, s);
        break;
    }
}

QPolygonF polygon(wmfAPI* api, const wmfDC* dc, const wmfD_Coord* points, int count) {
    const Device& d = device(api);
    QPolygonF result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << toPixel(d, dc, points[i]);
    return result;
}

Qt::FillRule fillRule(const wmfDC* dc) {
    constexpr int winding = 2;
    return dc->polyfillmode == winding ? Qt::WindingFill : Qt::OddEvenFill;
}

// Fills the 4-connected region around the seed: of pixels equal to `colour` (a surface fill), or
// of pixels that differ from it (a fill up to a border of that colour).
void floodRegion(QImage& image, QPoint seed, QRgb colour, bool surface, QRgb fill) {
    if (!image.rect().contains(seed))
        return;
    const auto inside = [&](int x, int y) {
        const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xFF000000u;
        return pixel != fill && (pixel == colour) == surface;
    };
    if (!inside(seed.x(), seed.y()))
        return;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!inside(p.x(), p.y()))
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(p.y()));
        int left = p.x();
        while (left > 0 && inside(left - 1, p.y()))
            --left;
        int right = p.x();
        while (right + 1 < image.width() && inside(right + 1, p.y()))
            ++right;
        for (int x = left; x <= right; ++x)
            line[x] = fill;
        for (int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= image.height())
                continue;
            for (int x = left; x <= right; ++x)
                if (inside(x, y) && (x == left || !inside(x - 1, y)))
                    pending.emplace_back(x, y);
        }
    }
}

void flood(wmfAPI* api, wmfFlood_t* flood, bool surface) {
    Device& d = device(api);
    if (flood->dc->brush == nullptr || flood->dc->brush->lbStyle == 1)
        return;
    const QPoint seed = toPixel(d, flood->dc, flood->pt).toPoint();
    d.painter.end();
    floodRegion(d.image, seed, qColour(flood->color).rgb(), surface,
                qColour(flood->dc->brush->lbColor).rgb());
    d.painter.begin(&d.image);
}

// --- the device functions that the player calls ---

void deviceNothing(wmfAPI*) {}

void floodInterior(wmfAPI* api, wmfFlood_t* f) {
    flood(api, f, false);
}
void floodExterior(wmfAPI* api, wmfFlood_t* f) {
    flood(api, f, f->type == 1);
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* p) {
    Device& d = device(api);
    const QPointF at = toPixel(d, p->dc, p->pt);
    const QSizeF size(std::max(1.0, pixelsAcross(d, p->dc, p->pixel_width)),
                      std::max(1.0, pixelsDown(d, p->dc, p->pixel_height)));
    d.painter.setClipRegion(d.clip);
    d.painter.setClipping(d.clipped);
    d.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    d.painter.fillRect(QRectF(at, size), qColour(p->color));
}

void drawPie(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcKind(api, arc, ArcKind::Pie);
}
void drawChord(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcKind(api, arc, ArcKind::Chord);
}
void drawArc(wmfAPI* api, wmfDrawArc_t* arc) {
    drawArcKind(api, arc, ArcKind::Arc);
}

void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
    if (prepare(api, arc->dc, true))
        device(api).painter.drawEllipse(shapeRect(api, arc->dc, arc->TL, arc->BR));
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line) {
    if (!prepare(api, line->dc, false))
        return;
    const Device& d = device(api);
    device(api).painter.drawLine(toPixel(d, line->dc, line->from), toPixel(d, line->dc, line->to));
}

void polyLine(wmfAPI* api, wmfPolyLine_t* line) {
    if (line->count >= 2 && prepare(api, line->dc, false))
        device(api).painter.drawPolyline(polygon(api, line->dc, line->pt, line->count));
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* shape) {
    if (shape->count >= 2 && prepare(api, shape->dc, true))
        device(api).painter.drawPolygon(polygon(api, shape->dc, shape->pt, shape->count),
                                        fillRule(shape->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* shapes) {
    if (!prepare(api, shapes->dc, true))
        return;
    QPainterPath path;
    path.setFillRule(fillRule(shapes->dc));
    for (int i = 0; i < shapes->npoly; ++i)
        if (shapes->pt[i] != nullptr && shapes->count[i] >= 2)
            path.addPolygon(polygon(api, shapes->dc, shapes->pt[i], shapes->count[i]));
    path.closeSubpath();
    device(api).painter.drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* r) {
    if (!prepare(api, r->dc, true))
        return;
    Device& d = device(api);
    const QRectF rect = shapeRect(api, r->dc, r->TL, r->BR);
    if (r->width > 0 && r->height > 0)
        d.painter.drawRoundedRect(rect, pixelsAcross(d, r->dc, r->width) / 2,
                                  pixelsDown(d, r->dc, r->height) / 2);
    else
        d.painter.drawRect(rect);
}

void ropDraw(wmfAPI* api, wmfROP_Draw_t* rop) {
    if (!prepare(api, rop->dc, true))
        return;
    Device& d = device(api);
    const QRectF rect = QRectF(toPixel(d, rop->dc, rop->TL), toPixel(d, rop->dc, rop->BR));
    d.painter.setCompositionMode(blitMode(rop->ROP));
    const QBrush fill =
        d.painter.brush().style() == Qt::NoBrush ? QBrush(Qt::black) : d.painter.brush();
    d.painter.fillRect(rect.normalized(), fill);
}

void bmpDraw(wmfAPI* api, wmfBMP_Draw_t* draw) {
    Device& d = device(api);
    const QImage picture =
        bitmapImage(api, draw->bmp, QRect(draw->crop.x, draw->crop.y, draw->crop.w, draw->crop.h));
    if (picture.isNull())
        return;
    const QPointF at = toPixel(d, draw->dc, draw->pt);
    const QSizeF size(pixelsAcross(d, draw->dc, draw->crop.w * draw->pixel_width),
                      pixelsDown(d, draw->dc, draw->crop.h * draw->pixel_height));
    d.painter.setClipRegion(d.clip);
    d.painter.setClipping(d.clipped);
    d.painter.setCompositionMode(blitMode(draw->type));
    d.painter.drawImage(QRectF(at, size), picture);
}

// A bitmap that the player's decoder can read without running past its buffer or looping over
// rows that are not there: a known header, a sane size and, uncompressed, all of its rows.
bool plausibleBitmap(const wmfBMP_Read_t* read) {
    constexpr qint64 largestBitmapPixels = qint64(4096) * 4096;
    const auto* bytes = read->buffer;
    const qint64 length = read->length;
    if (bytes == nullptr || length < 12)
        return false;
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = 0;
    qint64 colours = 0;
    int bytesPerColour = 4;
    if (headerSize == 12) { // BITMAPCOREHEADER
        width = qFromLittleEndian<quint16>(bytes + 4);
        height = qFromLittleEndian<quint16>(bytes + 6);
        bits = qFromLittleEndian<quint16>(bytes + 10);
        bytesPerColour = 3;
    } else if (headerSize >= 40 && length >= 40) {
        width = qFromLittleEndian<qint32>(bytes + 4);
        height = std::abs(qint64(qFromLittleEndian<qint32>(bytes + 8)));
        bits = qFromLittleEndian<quint16>(bytes + 14);
        compression = qFromLittleEndian<quint32>(bytes + 16);
        colours = qFromLittleEndian<quint32>(bytes + 32);
    } else {
        return false;
    }
    if (width <= 0 || height <= 0 || width * height > largestBitmapPixels)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (bits <= 8 && (colours == 0 || colours > (qint64(1) << bits)))
        colours = qint64(1) << bits;
    if (bits > 8)
        colours = 0;
    constexpr quint32 uncompressed = 0;
    constexpr quint32 bitFields = 3;
    if (compression != uncompressed && compression != bitFields)
        return compression <= 2; // run-length encoded: the decoder stops at the buffer's end
    const qint64 masks = compression == bitFields && headerSize == 40 ? 12 : 0;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return headerSize + masks + colours * bytesPerColour + rowBytes * height <= length;
}

void bmpRead(wmfAPI* api, wmfBMP_Read_t* read) {
    if (plausibleBitmap(read))
        wmf_ipa_bmp_read(api, read);
}
void bmpFree(wmfAPI* api, wmfBMP* bmp) {
    wmf_ipa_bmp_free(api, bmp);
}

void drawText(wmfAPI* api, wmfDrawText_t* text) {
    Device& d = device(api);
    const wmfDC* dc = text->dc;
    if (!d.drawsText || text->str == nullptr || dc->font == nullptr)
        return;
    const wmfFont* f = dc->font;
    QFont font(QString::fromLatin1(f->lfFaceName != nullptr ? f->lfFaceName : ""));
    // Letters far taller than the picture show nothing more of themselves.
    const double height = std::min(pixelsDown(d, dc, text->font_height),
                                   4.0 * std::max(d.image.width(), d.image.height()));
    font.setPixelSize(std::max(1, int(std::lround(height))));
    font.setWeight(f->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(f->lfItalic != 0);
    font.setUnderline(f->lfUnderline != 0);
    font.setStrikeOut(f->lfStrikeOut != 0);
    // Blended edges would leave colours near the transparent key around every letter.
    font.setStyleStrategy(QFont::NoAntialias);
    d.painter.save();
    d.painter.setClipRegion(d.clip);
    d.painter.setClipping(d.clipped);
    d.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    d.painter.setFont(font);
    d.painter.setPen(qColour(dc->textcolor));
    d.painter.setBackground(qColour(dc->bgcolor));
    d.painter.setBackgroundMode(dc->bgmode == opaqueBackground ? Qt::OpaqueMode
                                                               : Qt::TransparentMode);
    d.painter.translate(toPixel(d, dc, text->pt));
    d.painter.rotate(-f->lfEscapement / 10.0);
    d.painter.drawText(QPointF(0, 0), QString::fromLatin1(text->str));
    d.painter.restore();
}

void userData(wmfAPI*, wmfUserData_t*) {}

QRegion region(wmfAPI* api, const wmfPolyRectangle_t* rects) {
    const Device& d = device(api);
    QRegion result;
    for (unsigned i = 0; i < rects->count; ++i)
        result += QRectF(toPixel(d, rects->dc, rects->TL[i]), toPixel(d, rects->dc, rects->BR[i]))
                      .normalized()
                      .toAlignedRect();
    return result;
}

void regionFrame(wmfAPI* api, wmfPolyRectangle_t* rects) {
    if (!prepare(api, rects->dc, true))
        return;
    Device& d = device(api);
    const double across = std::max(1.0, pixelsAcross(d, rects->dc, rects->width));
    const double down = std::max(1.0, pixelsDown(d, rects->dc, rects->height));
    const QBrush fill = d.painter.brush();
    for (const QRect& rect : region(api, rects)) {
        const QRectF r(rect);
        d.painter.fillRect(QRectF(r.left(), r.top(), r.width(), down), fill);
        d.painter.fillRect(QRectF(r.left(), r.bottom() + 1 - down, r.width(), down), fill);
        d.painter.fillRect(QRectF(r.left(), r.top(), across, r.height()), fill);
        d.painter.fillRect(QRectF(r.right() + 1 - across, r.top(), across, r.height()), fill);
    }
}

void regionPaint(wmfAPI* api, wmfPolyRectangle_t* rects) {
    if (!prepare(api, rects->dc, true))
        return;
    Device& d = device(api);
    const QBrush fill = d.painter.brush();
    for (const QRect& rect : region(api, rects))
        d.painter.fillRect(rect, fill);
}

void regionClip(wmfAPI* api, wmfPolyRectangle_t* rects) {
    Device& d = device(api);
    d.clipped = rects->count > 0;
    d.clip = d.clipped ? region(api, rects) : QRegion();
}

void installDevice(wmfAPI* api) {
    auto* functions = static_cast<wmfFunctionReference*>(api->function_reference);
    functions->device_open = deviceNothing;
    functions->device_close = deviceNothing;
    functions->device_begin = deviceNothing;
    functions->device_end = deviceNothing;
    functions->flood_interior = floodInterior;
    functions->flood_exterior = floodExterior;
    functions->draw_pixel = drawPixel;
    functions->draw_pie = drawPie;
    functions->draw_chord = drawChord;
    functions->draw_arc = drawArc;
    functions->draw_ellipse = drawEllipse;
    functions->draw_line = drawLine;
    functions->poly_line = polyLine;
    functions->draw_polygon = drawPolygon;
    functions->draw_polypolygon = drawPolyPolygon;
    functions->draw_rectangle = drawRectangle;
    functions->rop_draw = ropDraw;
    functions->bmp_draw = bmpDraw;
    functions->bmp_read = bmpRead;
    functions->bmp_free = bmpFree;
    functions->draw_text = drawText;
    functions->udata_init = userData;
    functions->udata_copy = userData;
    functions->udata_set = userData;
    functions->udata_free = userData;
    functions->region_frame = regionFrame;
    functions->region_paint = regionPaint;
    functions->region_clip = regionClip;
}

AppError playerError(wmf_error_t error) {
    return errors::make(error == wmf_E_InsMem ? errors::outOfMemory : errors::invalidPicture);
}

// One player over one metafile; it frees everything it allocated when it goes.
class Player {
public:
    Player(QByteArray& bytes, Budget& budget) {
        wmfAPI_Options options{};
        options.context = &budget;
        options.malloc = budgetMalloc;
        options.realloc = budgetRealloc;
        options.free = budgetFree;
        options.function = installDevice;
        const unsigned long flags = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL |
                                    WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        error_ = wmf_api_create(&api_, flags, &options);
        if (error_ == wmf_E_None)
            error_ = wmf_mem_open(api_, reinterpret_cast<unsigned char*>(bytes.data()),
                                  long(bytes.size()));
    }
    ~Player() {
        if (api_ != nullptr)
            wmf_api_destroy(api_);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    wmfAPI* api() const { return api_; }
    wmf_error_t error() const { return error_; }

private:
    wmfAPI* api_ = nullptr;
    wmf_error_t error_ = wmf_E_None;
};

} // namespace

std::variant<QImage, AppError> renderMetafile(const QByteArray& bytes, Colour background) {
    const auto frame = wmf::readMetafileFrame(bytes);
    if (const AppError* error = std::get_if<AppError>(&frame))
        return *error;
    // The player reads from a buffer it may not write to, but takes it without const.
    QByteArray playerBytes(bytes.constData(), bytes.size());
    Budget budget;
    Player player(playerBytes, budget);
    if (player.error() != wmf_E_None)
        return playerError(player.error());
    wmfD_Rect drawn{};
    if (const wmf_error_t scanned = wmf_scan(player.api(), 0, &drawn); scanned != wmf_E_None)
        return playerError(scanned);

    Device d;
    d.frame = std::get<wmf::MetafileFrame>(frame);
    d.drawnExtent = QSizeF(drawn.BR.x, drawn.BR.y);
    const auto size = wmf::metafileSize(d.frame, d.drawnExtent);
    if (const AppError* error = std::get_if<AppError>(&size))
        return *error;
    d.image = raster::filled(std::get<QSize>(size), background);
    if (d.image.isNull())
        return errors::make(errors::outOfMemory);
    // QFont needs a GUI application; the command-line conversion runs without one and leaves
    // text out.
    d.drawsText = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    player.api()->user_data = &d;
    d.painter.begin(&d.image);
    const wmf_error_t played = wmf_play(player.api(), 0, &drawn);
    d.painter.end();
    if (played != wmf_E_None)
        return playerError(played);
    // Some raster operations clear the alpha byte; the raster's pixels are opaque.
    for (int y = 0; y < d.image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(d.image.scanLine(y));
        for (int x = 0; x < d.image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return d.image;
}
