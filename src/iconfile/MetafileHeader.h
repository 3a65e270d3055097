#pragma once

#include "model/AppError.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>
#include <variant>

// The frame of a Windows metafile (.wmf) as its headers and first records state it, and the
// raster it renders into. Reading it needs no renderer, so a hostile header is refused before any
// memory is allocated for it.
namespace wmf {

inline constexpr quint32 placeableKey = 0x9AC6CDD7;
inline constexpr int placeableHeaderBytes = 22;
inline constexpr int standardHeaderBytes = 18;
// The dots per inch at which a placeable metafile's own size is measured.
inline constexpr int screenDotsPerInch = 96;
// A placeable metafile larger than this, on either side, is refused: the import window would
// have to scroll across a wall.
inline constexpr int largestPlaceableSide = 4096;
// A metafile without a placeable header states no physical size: its window extent is counted in
// logical units of any scale, so the picture is scaled down to fit this side.
inline constexpr int largestUnplacedSide = 1024;

struct MetafileFrame {
    bool placeable = false;
    QRect bounds;                       // placeable: the bounding box, in logical units
    int unitsPerInch = 0;               // placeable: logical units per inch
    std::optional<QPoint> windowOrigin; // the first SetWindowOrg
    std::optional<QSize> windowExtent;  // the first SetWindowExt, as written (may be negative)
};

// True when the bytes begin with a placeable header or a plausible standard metafile header.
bool looksLikeMetafile(const QByteArray& bytes);

// The frame, or error 481 when the headers are missing or damaged.
std::variant<MetafileFrame, AppError> readMetafileFrame(const QByteArray& bytes);

// The size of the rendered picture: a placeable metafile at its bounding box divided by its units
// per inch, at 96 dots per inch, refused beyond largestPlaceableSide with error 481; any other at
// its window extent, scaled down as a whole to fit largestUnplacedSide. `drawnExtent` is the far
// corner of what the metafile draws, in logical units, which stands in for a window extent that
// a metafile without a placeable header never sets.
std::variant<QSize, AppError> metafileSize(const MetafileFrame& frame, QSizeF drawnExtent);

// Logical units to pixels, pixel = (logical - origin) * scale, as a document that places the
// metafile maps them: the window that the metafile's records set is stretched over the picture;
// without such records a placeable metafile's bounding box is, and any other's drawn extent.
struct LogicalMapping {
    QPointF origin;
    QPointF scale;

    QPointF toPixel(QPointF logical) const {
        return {(logical.x() - origin.x()) * scale.x(), (logical.y() - origin.y()) * scale.y()};
    }
};

// `window` is the window origin and extent in force when a record is drawn.
LogicalMapping logicalMapping(const MetafileFrame& frame, QSize picture, QRect window,
                              QSizeF drawnExtent);

} // namespace wmf
