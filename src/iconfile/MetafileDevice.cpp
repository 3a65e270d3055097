/*
 * Turns the records that libwmf plays into QPainter calls on the MetafileDevice held in the
 * player's user_data. A coordinate goes from device units to logical units and then through the
 * frame's mapping to pixels. A drawing function first lets prepare set the pen, brush, mode and
 * clip, then charges its pixels against workLeft, and draws only when the charge passes. Once a
 * charge fails, overBudget stays set and err asks the player to stop. regionClip keeps the clip in
 * the device for the drawing calls to apply, and pattern brushes are cached by bitmap until
 * bmpFree drops them.
 */
#include "iconfile/MetafileDevice.h"

#include "iconfile/MetafileGdi.h"

#include <QFont>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include <libwmf/api.h>
#include <libwmf/ipa.h>

// The device layer of libwmf: the player keeps the device context (objects, mapping, clipping)
// and calls these functions to draw; they paint with QPainter into the device's raster.
namespace {

// Dereferences user_data without checking it; charge and bmpFree are the functions here that let a
// null device through.
MetafileDevice& device(wmfAPI* api) {
    return *static_cast<MetafileDevice*>(api->user_data);
}

// Weights of the work that costs more than a plain fill, per pixel.
constexpr qint64 perRecord = 64;
// A flood fill is charged after it is done, for the pixels floodRegion reports having changed,
// because only then is their number known.
constexpr qint64 floodPixel = 12;
constexpr qint64 decodedPixel = 4;   // a bitmap the player decodes into its own raster
constexpr qint64 convertedPixel = 8; // through the player's colour lookup, one call a pixel
constexpr qint64 letterPixel = 4;

// Charges the record being played for the work it does; false, and the player stops, once the
// metafile has used up its budget. The scan before the play draws nothing and is not charged.
bool charge(wmfAPI* api, qint64 work) {
    auto* d = static_cast<MetafileDevice*>(api->user_data);
    if (d == nullptr)
        return true;
    // perRecord is added even to work of zero pixels, so a metafile of many empty records still
    // runs out: the 268,435,456 budget covers about 4.2 million records that touch nothing.
    work += perRecord;
    // overBudget makes the stop stick: after the first refusal every later record is refused too,
    // however cheap, and workLeft is set to zero. Setting err to wmf_E_UserExit is what makes the
    // player stop.
    if (d->overBudget || work > d->workLeft) {
        d->overBudget = true;
        d->workLeft = 0;
        api->err = wmf_E_UserExit;
        return false;
    }
    d->workLeft -= work;
    return true;
}

// The pixels of the picture that `area` covers.
qint64 pixelsIn(const MetafileDevice& d, const QRectF& area) {
    // Only the part inside the picture is counted. The extra pixel each way covers edges that fall
    // between pixels: an area 2.5 by 3 is charged 4 x 4 = 16.
    const QRectF on = area.normalized().intersected(QRectF(d.image.rect()));
    if (on.isEmpty())
        return 0;
    return qint64(std::ceil(on.width()) + 1) * qint64(std::ceil(on.height()) + 1);
}

// Built afresh on every call from the DC's current window, so a record that follows a window
// change maps through the new window.
wmf::LogicalMapping mapping(const MetafileDevice& d, const wmfDC* dc) {
    return wmf::logicalMapping(
        d.frame, d.image.size(),
        QRect(dc->Window.Ox, dc->Window.Oy, dc->Window.width, dc->Window.height), d.drawnExtent);
}

// The player hands out device coordinates: logical units from the window origin, times the
// size of a logical unit.
QPointF logical(const wmfDC* dc, wmfD_Coord point) {
    // A zero unit size would divide by zero, so it is taken as 1. A device x of 50 with
    // pixel_width 0.5 and window origin 10 gives a logical x of 50 / 0.5 + 10 = 110.
    const double unitWidth = dc->pixel_width != 0 ? dc->pixel_width : 1;
    const double unitHeight = dc->pixel_height != 0 ? dc->pixel_height : 1;
    return {point.x / unitWidth + dc->Window.Ox, point.y / unitHeight + dc->Window.Oy};
}

QPointF toPixel(const MetafileDevice& d, const wmfDC* dc, wmfD_Coord point) {
    return mapping(d, dc).toPixel(logical(dc, point));
}

// A device length along x (or y) in pixels.
double pixelsAcross(const MetafileDevice& d, const wmfDC* dc, double length) {
    const double unitWidth = dc->pixel_width != 0 ? dc->pixel_width : 1;
    // The absolute value keeps lengths positive even when the mapping flips an axis with a
    // negative scale.
    return std::abs(length / unitWidth * mapping(d, dc).scale.x());
}
double pixelsDown(const MetafileDevice& d, const wmfDC* dc, double length) {
    const double unitHeight = dc->pixel_height != 0 ? dc->pixel_height : 1;
    return std::abs(length / unitHeight * mapping(d, dc).scale.y());
}

QColor qColour(const wmfRGB& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QPen pen(const MetafileDevice& d, const wmfDC* dc) {
    // A DC without a pen draws no outline. The pen's width is mapped along x only, whatever its
    // direction.
    if (dc->pen == nullptr)
        return Qt::NoPen;
    return wmf::gdiPen(dc->pen->lopnStyle, qColour(dc->pen->lopnColor),
                       pixelsAcross(d, dc, dc->pen->width));
}

QImage bitmapImage(wmfAPI* api, wmfBMP bmp, QRect crop) {
    // The crop is first cut to the bitmap, so a crop partly outside keeps its inside part. Null
    // data, an empty crop or a failed allocation gives a null image.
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
        // Each pixel costs one call into the player's colour lookup, which is why callers charge
        // convertedPixel for every pixel before calling this.
        for (int x = 0; x < crop.width(); ++x) {
            wmfRGB rgb{0, 0, 0};
            wmf_ipa_bmp_color(api, &bmp, &rgb, unsigned(crop.x() + x), row);
            line[x] = qRgb(rgb.r, rgb.g, rgb.b);
        }
    }
    return image;
}

// The picture of a pattern brush, converted from the player's bitmap the first time it is used.
QImage patternOf(wmfAPI* api, const wmfBrush* b) {
    MetafileDevice& d = device(api);
    // Patterns are cached by the bitmap's data pointer. A cached null image, one the budget
    // refused, comes back as it is, so its work is never charged twice.
    const auto known = d.patterns.constFind(b->bmp.data);
    if (known != d.patterns.constEnd())
        return *known;
    QImage pattern;
    // The whole bitmap is charged before it is converted. When the charge fails the pattern stays
    // null and brush paints the brush's solid colour instead.
    if (charge(api, qint64(b->bmp.width) * b->bmp.height * convertedPixel))
        pattern = bitmapImage(api, b->bmp, QRect(0, 0, b->bmp.width, b->bmp.height));
    // A brush with null data is never cached, so each use of it is charged again.
    if (b->bmp.data != nullptr)
        d.patterns.insert(b->bmp.data, pattern);
    return pattern;
}

QBrush brush(wmfAPI* api, const wmfDC* dc) {
    const wmfBrush* b = dc->brush;
    if (b == nullptr)
        return Qt::NoBrush;
    switch (b->lbStyle) {
    case 0: // BS_SOLID
        return qColour(b->lbColor);
    case 2: // BS_HATCHED
        return QBrush(qColour(b->lbColor), wmf::hatchPattern(b->lbHatch));
    case 3:   // BS_PATTERN
    case 5:   // BS_DIBPATTERN
    case 6: { // BS_DIBPATTERNPT
        const QImage pattern = patternOf(api, b);
        return pattern.isNull() ? QBrush(qColour(b->lbColor)) : QBrush(pattern);
    }
    default: // BS_NULL and the others
        return Qt::NoBrush;
    }
}

// Sets the painter for one record: pen, brush and mode of the device context, and the clip.
// False when the record draws nothing.
bool prepare(wmfAPI* api, const wmfDC* dc, bool filled) {
    MetafileDevice& d = device(api);
    // A record in the wmf::nothingDrawn mode is skipped before any pen, brush or clip is set, and
    // nothing is charged for it.
    if (dc->ROPmode == wmf::nothingDrawn)
        return false;
    QPainter& painter = d.painter;
    painter.setPen(pen(d, dc));
    QBrush fill = filled ? brush(api, dc) : QBrush(Qt::NoBrush);
    // A background colour is set only for the styles between SolidPattern and the gradients (the
    // dense and hatch patterns) when the background is opaque; Qt paints the gaps of those brushes
    // with it.
    if (fill.style() > Qt::SolidPattern && fill.style() < Qt::LinearGradientPattern &&
        dc->bgmode == wmf::opaqueBackground)
        painter.setBackground(qColour(dc->bgcolor));
    painter.setBackgroundMode(dc->bgmode == wmf::opaqueBackground ? Qt::OpaqueMode
                                                                  : Qt::TransparentMode);
    painter.setBrush(fill);
    // The DC's ROP2 mode covers both outline and fill. The clip is set again on every record,
    // because regionClip only stores it.
    painter.setCompositionMode(wmf::penMode(dc->ROPmode));
    painter.setClipRegion(d.clip);
    painter.setClipping(d.clipped);
    return true;
}

// Charges the record for the pixels around `area` that the painter's pen and brush may touch.
bool chargeArea(wmfAPI* api, const QRectF& area) {
    const MetafileDevice& d = device(api);
    // A pen can stroke half its width outside the shape, plus one pixel for rounding: a 4-pixel
    // pen widens the charged area by 3 on each side.
    const double reach =
        d.painter.pen().style() == Qt::NoPen ? 0 : d.painter.pen().widthF() / 2 + 1;
    return charge(api, pixelsIn(d, area.normalized().adjusted(-reach, -reach, reach, reach)));
}

// The rectangle of a shape: Windows leaves out the right and bottom edges of its bounding box.
QRectF shapeRect(wmfAPI* api, const wmfDC* dc, wmfD_Coord topLeft, wmfD_Coord bottomRight) {
    const MetafileDevice& d = device(api);
    QRectF rect = QRectF(toPixel(d, dc, topLeft), toPixel(d, dc, bottomRight)).normalized();
    // Only an outlined shape loses its right and bottom pixel; with no pen the fill covers the
    // whole box.
    if (d.painter.pen().style() != Qt::NoPen)
        rect.adjust(0, 0, -1, -1);
    return rect;
}

// The angle of a point seen from the centre of `rect`, in degrees counter-clockwise on the
// screen, as QPainter counts them.
double angleOf(QPointF point, const QRectF& rect) {
    const QPointF centre = rect.center();
    // Offsets are divided by the box's size, so the angles of an ellipse are measured as on a
    // circle; the floor of 1 avoids dividing by a box of zero size. y is negated because screen y
    // grows downward: a point straight above the centre gives 90.
    const double dx = (point.x() - centre.x()) / std::max(rect.width(), 1.0);
    const double dy = (point.y() - centre.y()) / std::max(rect.height(), 1.0);
    return std::atan2(-dy, dx) * 180 / M_PI;
}

enum class ArcKind { Arc, Pie, Chord };

void drawArcKind(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind) {
    // Only pies and chords are filled; an arc is drawn with the pen alone.
    if (!prepare(api, arc->dc, kind != ArcKind::Arc))
        return;
    const MetafileDevice& d = device(api);
    const QRectF rect = shapeRect(api, arc->dc, arc->TL, arc->BR);
    if (!chargeArea(api, rect))
        return;
    // The player gives the radial points relative to the centre of the bounding box.
    wmfD_Coord centre{(arc->TL.x + arc->BR.x) / 2, (arc->TL.y + arc->BR.y) / 2};
    const QPointF start = toPixel(d, arc->dc, {centre.x + arc->start.x, centre.y + arc->start.y});
    const QPointF end = toPixel(d, arc->dc, {centre.x + arc->end.x, centre.y + arc->end.y});
    // The player turns the arc around: it runs counter-clockwise from `end` to `start`.
    const double from = angleOf(end, rect);
    double span = angleOf(start, rect) - from;
    // A span of zero or less wraps into the range 0 to 360, so equal start and end points give a
    // whole turn of 360 degrees.
    if (span <= 0)
        span += 360;
    // QPainter takes angles in sixteenths of a degree: a from of 90 and a span of 45 become 1440
    // and 720.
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
    const MetafileDevice& d = device(api);
    QPolygonF result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << toPixel(d, dc, points[i]);
    return result;
}

Qt::FillRule fillRule(const wmfDC* dc) {
    constexpr int winding = 2;
    // Any poly-fill mode other than 2 fills even-odd.
    return dc->polyfillmode == winding ? Qt::WindingFill : Qt::OddEvenFill;
}

void flood(wmfAPI* api, wmfFlood_t* flood, bool surface) {
    MetafileDevice& d = device(api);
    // lbStyle 1 is BS_NULL: a null brush, or no brush, fills nothing, so there is no flood and no
    // charge.
    if (flood->dc->brush == nullptr || flood->dc->brush->lbStyle == 1)
        return;
    const QPoint seed = toPixel(d, flood->dc, flood->pt).toPoint();
    // The painter is ended while floodRegion writes straight into the image's pixels, and begun
    // again afterwards. Beginning resets the painter's state, which prepare, or the call's own
    // setup, sets again for the next record.
    d.painter.end();
    // The flood always uses the brush's solid colour, whatever its style.
    const qint64 filled = wmf::floodRegion(d.image, seed, qColour(flood->color).rgb(), surface,
                                           qColour(flood->dc->brush->lbColor).rgb());
    d.painter.begin(&d.image);
    // The charge is made after the fill, so a refusal here stops later records, but this fill
    // stays done.
    charge(api, filled * floodPixel);
}

// --- the device functions that the player calls ---

void deviceNothing(wmfAPI*) {}

// With surface false, the flood takes the pixels that differ from the colour and stops at pixels
// of it. floodExterior passes true only for type 1, which fills the pixels that match the colour.
void floodInterior(wmfAPI* api, wmfFlood_t* f) {
    flood(api, f, false);
}
void floodExterior(wmfAPI* api, wmfFlood_t* f) {
    flood(api, f, f->type == 1);
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* p) {
    MetafileDevice& d = device(api);
    const QPointF at = toPixel(d, p->dc, p->pt);
    // A pixel covers at least one pixel each way, however small the logical unit maps.
    const QSizeF size(std::max(1.0, pixelsAcross(d, p->dc, p->pixel_width)),
                      std::max(1.0, pixelsDown(d, p->dc, p->pixel_height)));
    if (!charge(api, pixelsIn(d, QRectF(at, size))))
        return;
    // prepare is not called here, so the clip is applied directly and the paint is plain
    // SourceOver, whatever the DC's raster mode.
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
    if (!prepare(api, arc->dc, true))
        return;
    const QRectF rect = shapeRect(api, arc->dc, arc->TL, arc->BR);
    if (chargeArea(api, rect))
        device(api).painter.drawEllipse(rect);
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line) {
    if (!prepare(api, line->dc, false))
        return;
    const MetafileDevice& d = device(api);
    const QPointF from = toPixel(d, line->dc, line->from);
    const QPointF to = toPixel(d, line->dc, line->to);
    // The charge is for the line's bounding box, widened by the pen's reach.
    if (chargeArea(api, QRectF(from, to)))
        device(api).painter.drawLine(from, to);
}

void polyLine(wmfAPI* api, wmfPolyLine_t* line) {
    // A line of fewer than two points returns before prepare and is not charged at all.
    if (line->count < 2 || !prepare(api, line->dc, false))
        return;
    const QPolygonF points = polygon(api, line->dc, line->pt, line->count);
    if (chargeArea(api, points.boundingRect()))
        device(api).painter.drawPolyline(points);
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* shape) {
    if (shape->count < 2 || !prepare(api, shape->dc, true))
        return;
    const QPolygonF points = polygon(api, shape->dc, shape->pt, shape->count);
    if (chargeArea(api, points.boundingRect()))
        device(api).painter.drawPolygon(points, fillRule(shape->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* shapes) {
    if (!prepare(api, shapes->dc, true))
        return;
    QPainterPath path;
    path.setFillRule(fillRule(shapes->dc));
    // Sub-polygons with a null point list or fewer than two points are left out. The rest share
    // one path, so the fill rule decides how their overlaps fill.
    for (int i = 0; i < shapes->npoly; ++i)
        if (shapes->pt[i] != nullptr && shapes->count[i] >= 2)
            path.addPolygon(polygon(api, shapes->dc, shapes->pt[i], shapes->count[i]));
    path.closeSubpath();
    if (chargeArea(api, path.boundingRect()))
        device(api).painter.drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* r) {
    if (!prepare(api, r->dc, true))
        return;
    MetafileDevice& d = device(api);
    const QRectF rect = shapeRect(api, r->dc, r->TL, r->BR);
    if (!chargeArea(api, rect))
        return;
    // A corner width or height of zero or less gives square corners; otherwise each radius is half
    // the corner ellipse mapped to pixels.
    if (r->width > 0 && r->height > 0)
        d.painter.drawRoundedRect(rect, pixelsAcross(d, r->dc, r->width) / 2,
                                  pixelsDown(d, r->dc, r->height) / 2);
    else
        d.painter.drawRect(rect);
}

void ropDraw(wmfAPI* api, wmfROP_Draw_t* rop) {
    if (!prepare(api, rop->dc, true))
        return;
    MetafileDevice& d = device(api);
    // The box is taken as it is, not shrunk the way shapeRect shrinks it when there is a pen.
    const QRectF rect = QRectF(toPixel(d, rop->dc, rop->TL), toPixel(d, rop->dc, rop->BR));
    if (!charge(api, pixelsIn(d, rect)))
        return;
    // The record's ROP3 code replaces the pen mode that prepare set. With no brush the area is
    // filled black, so that operations which ignore the source still have a fill to run on.
    d.painter.setCompositionMode(wmf::blitMode(rop->ROP));
    const QBrush fill =
        d.painter.brush().style() == Qt::NoBrush ? QBrush(Qt::black) : d.painter.brush();
    d.painter.fillRect(rect.normalized(), fill);
}

void bmpDraw(wmfAPI* api, wmfBMP_Draw_t* draw) {
    MetafileDevice& d = device(api);
    const QPointF at = toPixel(d, draw->dc, draw->pt);
    // The drawn size is the crop in bitmap pixels times the logical size of one bitmap pixel,
    // mapped to pixels.
    const QSizeF size(pixelsAcross(d, draw->dc, draw->crop.w * draw->pixel_width),
                      pixelsDown(d, draw->dc, draw->crop.h * draw->pixel_height));
    // Conversion is charged for the crop's width and height, each clamped to the bitmap's, and the
    // area drawn on the picture is charged on top of that.
    const qint64 converted = qint64(std::clamp<long>(long(draw->crop.w), 0, draw->bmp.width)) *
                             std::clamp<long>(long(draw->crop.h), 0, draw->bmp.height);
    if (!charge(api, converted * convertedPixel + pixelsIn(d, QRectF(at, size))))
        return;
    const QImage picture =
        bitmapImage(api, draw->bmp, QRect(draw->crop.x, draw->crop.y, draw->crop.w, draw->crop.h));
    // A null picture (an empty crop or no data) draws nothing, but its charge has already been
    // made.
    if (picture.isNull())
        return;
    d.painter.setClipRegion(d.clip);
    d.painter.setClipping(d.clipped);
    d.painter.setCompositionMode(wmf::blitMode(draw->type));
    d.painter.drawImage(QRectF(at, size), picture);
}

void bmpRead(wmfAPI* api, wmfBMP_Read_t* read) {
    // The bitmap's header is checked against the buffer's length before libwmf decodes it. A
    // bitmap whose parts would run past the buffer is neither charged nor read.
    if (!wmf::plausibleBitmap(read->buffer, read->length))
        return;
    // Decoding is charged by the header's pixel count; when the charge is refused, the bitmap
    // stays unread.
    if (charge(api, wmf::bitmapPixels(read->buffer, read->length) * decodedPixel))
        wmf_ipa_bmp_read(api, read);
}
void bmpFree(wmfAPI* api, wmfBMP* bmp) {
    // The pattern cached under this bitmap's data is dropped before the bitmap is freed, so a
    // later bitmap at the same address never gets the old picture.
    if (auto* d = static_cast<MetafileDevice*>(api->user_data))
        d->patterns.remove(bmp->data);
    wmf_ipa_bmp_free(api, bmp);
}

void drawText(wmfAPI* api, wmfDrawText_t* text) {
    MetafileDevice& d = device(api);
    const wmfDC* dc = text->dc;
    // Text is skipped with no charge when drawsText is off, the string is null or no font is
    // selected.
    if (!d.drawsText || text->str == nullptr || dc->font == nullptr)
        return;
    const wmfFont* f = dc->font;
    // The face name is read as Latin-1; with no name the family is empty.
    QFont font(QString::fromLatin1(f->lfFaceName != nullptr ? f->lfFaceName : ""));
    // Letters far taller than the picture show nothing more of themselves.
    const double height = std::min(pixelsDown(d, dc, text->font_height),
                                   4.0 * std::max(d.image.width(), d.image.height()));
    // The pixel size is at least 1. A 16 x 32 picture caps letters at 4 x 32 = 128 pixels.
    const int pixelSize = std::max(1, int(std::lround(height)));
    // The letter count stops at 1 << 20, that is 1,048,576.
    const qint64 letters = qint64(qstrnlen(text->str, 1 << 20));
    const qint64 picture = qint64(d.image.width()) * d.image.height();
    // Each letter is charged as a square of the pixel size, but the whole text never costs more
    // than one picture's pixels. 100 letters of 10 pixels cost 10,000 x 4, unless the picture has
    // fewer than 10,000 pixels.
    if (!charge(api, std::min(qint64(pixelSize) * pixelSize * letters, picture) * letterPixel))
        return;
    font.setPixelSize(pixelSize);
    // A weight of 600 or more is bold; every lighter weight is normal.
    font.setWeight(f->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(f->lfItalic != 0);
    font.setUnderline(f->lfUnderline != 0);
    font.setStrikeOut(f->lfStrikeOut != 0);
    // Blended edges would leave colours near the transparent key around every letter.
    font.setStyleStrategy(QFont::NoAntialias);
    // save and restore keep this text's translation, rotation, font and pen from carrying into
    // later records.
    d.painter.save();
    d.painter.setClipRegion(d.clip);
    d.painter.setClipping(d.clipped);
    d.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    d.painter.setFont(font);
    d.painter.setPen(qColour(dc->textcolor));
    d.painter.setBackground(qColour(dc->bgcolor));
    d.painter.setBackgroundMode(dc->bgmode == wmf::opaqueBackground ? Qt::OpaqueMode
                                                                    : Qt::TransparentMode);
    d.painter.translate(toPixel(d, dc, text->pt));
    // lfEscapement counts tenths of a degree counter-clockwise, while Qt rotates clockwise on the
    // screen, hence the sign: 900 turns the text 90 degrees upward.
    d.painter.rotate(-f->lfEscapement / 10.0);
    // Drawn at the origin of the moved painter, which Qt takes as the left end of the baseline.
    d.painter.drawText(QPointF(0, 0), QString::fromLatin1(text->str));
    d.painter.restore();
}

void userData(wmfAPI*, wmfUserData_t*) {}

QRegion region(wmfAPI* api, const wmfPolyRectangle_t* rects) {
    const MetafileDevice& d = device(api);
    QRegion result;
    // Each rectangle is mapped to pixels and rounded outward to whole pixels; the region is their
    // union.
    for (unsigned i = 0; i < rects->count; ++i)
        result += QRectF(toPixel(d, rects->dc, rects->TL[i]), toPixel(d, rects->dc, rects->BR[i]))
                      .normalized()
                      .toAlignedRect();
    return result;
}

void regionFrame(wmfAPI* api, wmfPolyRectangle_t* rects) {
    if (!prepare(api, rects->dc, true))
        return;
    MetafileDevice& d = device(api);
    // The frame's thickness is the record's width and height mapped to pixels, at least one pixel
    // each way.
    const double across = std::max(1.0, pixelsAcross(d, rects->dc, rects->width));
    const double down = std::max(1.0, pixelsDown(d, rects->dc, rects->height));
    const QBrush fill = d.painter.brush();
    const QRegion frames = region(api, rects);
    // Charged once, for the bounding rectangle of the whole region.
    if (!charge(api, pixelsIn(d, frames.boundingRect())))
        return;
    // A QRegion iterates over its own non-overlapping rectangles, so the four bands, top, bottom,
    // left and right, are drawn on each of those rather than around each rectangle the record
    // listed.
    for (const QRect& rect : frames) {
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
    MetafileDevice& d = device(api);
    const QBrush fill = d.painter.brush();
    const QRegion painted = region(api, rects);
    if (!charge(api, pixelsIn(d, painted.boundingRect())))
        return;
    // fillRect uses the brush that prepare set and not the pen, so no outline is drawn.
    for (const QRect& rect : painted)
        d.painter.fillRect(rect, fill);
}

void regionClip(wmfAPI* api, wmfPolyRectangle_t* rects) {
    MetafileDevice& d = device(api);
    // A clip record with no rectangles turns clipping off rather than clipping everything away.
    // Otherwise its region replaces the previous clip instead of intersecting it.
    d.clipped = rects->count > 0;
    d.clip = d.clipped ? region(api, rects) : QRegion();
}

} // namespace

// Needs an api whose function_reference is a wmfFunctionReference, and must run before the
// metafile plays. The open, close, begin, end and user-data hooks do nothing.
void installMetafileDevice(wmfAPI* api) {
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
