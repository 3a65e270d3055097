#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the rasters that are not part of the controls go: the actual-size work image picReal
// (with the image count under it) and the Custom slot's preview in the Icons frame.
namespace rasterplaces {

// The Custom preview's room inside fra_icons: right of the Small slot, above the selectors.
inline constexpr QRect customRoom{120, 48, 76, 48};
// The work image's place in a window of design size, below everything the window shows.
inline constexpr QPoint designWorkImage{352, 560};

struct Preview {
    QRect rect;  // in fra_icons, inside customRoom
    bool scaled; // the image is shown smaller than it is
};
// The Custom image at actual size when it fits its room, otherwise scaled down to fit with its
// proportions kept (at least one pixel each way).
Preview customPreview(QSize image);

// Where a block of `block` pixels (picReal, its frame and the label under it) goes in a client
// of `client` whose controls cover `used`: at its design place when that lies below all of them,
// otherwise just below them; and wholly below the client when it does not fit there whole, so
// that it never covers a control or shows cut off.
QPoint workImagePlace(QSize client, const QRect& used, QSize block);

} // namespace rasterplaces
