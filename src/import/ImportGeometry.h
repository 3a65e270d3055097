#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the import window: where the picture sits in the viewer, which scroll bars
// the viewer needs, how far they scroll, and where the Resize preview puts the chosen area.
namespace importgeometry {

// Where the picture is placed when the viewer opens, in the viewport's inner coordinates: centred
// only when it is narrower and lower than the viewport, otherwise at the top-left corner.
QPoint placePicture(QSize picture, QSize viewport);

// One scroll bar's range. The value is the picture's left (or top) edge in the viewport, so it
// runs from 0 down to `max`, which is zero or negative while the picture does not fit.
struct ScrollRange {
    int min = 0;
    int max = 0;
    int largeChange = 0;
    int smallChange = 0;
};

struct ViewerLayout {
    QRect viewport; // picOuter, border included
    bool horizontalBar = false;
    QRect horizontalBarRect;
    bool verticalBar = false;
    QRect verticalBarRect;
    ScrollRange horizontal;
    ScrollRange vertical;
};

// The viewer's controls for an inner size `available`. `viewportBorder` is what the viewport's
// border adds to its width (and height); the bar sizes are the widgets' thickness.
ViewerLayout layoutViewer(QSize available, QSize picture, int viewportBorder,
                          int horizontalBarHeight, int verticalBarWidth);

// A pointer position held inside the picture: 0..width and 0..height, both ends included, so a
// drag can reach the picture's right and bottom edges.
QPoint clampToPicture(QPoint pointer, QSize picture);

// The rectangle of a target W x H that an area of `area` fills when its proportions are kept:
// the full height and centred across when the area is relatively taller than the target,
// otherwise the full width and centred vertically. Sizes are truncated as whole pixels.
QRect resizePlacement(QSize area, QSize target);

} // namespace importgeometry
