/*
 * Works out the geometry that follows the client size. arrange keeps the right-hand frames 5
 * pixels from the right edge, and fit picks the view's whole cell size for the room left.
 */
#include "editor/Layout.h"

#include <algorithm>

QSize WindowLayout::availableArea() const {
    // The room runs from the tools frame's top to 20 pixels above the bottom, and from 10 pixels
    // right of the tools frame to 20 pixels short of the icons frame.
    const int availH = client.height() - 20 - layout::tools.top();
    const int availW = icons.left() - (layout::tools.left() + layout::tools.width()) - 20;
    return {availW, availH};
}

void WindowLayout::arrange(QSize newClient) {
    client = newClient;
    icons.moveLeft(client.width() - icons.width() - 5);
    colors.moveLeft(icons.left());
}

Fit fit(QSize image, QSize available) {
    const double rx = double(available.width()) / image.width();
    const double ry = double(available.height()) / image.height();
    const double m = ry > rx ? rx : ry;
    // Below the minimum window size the view would not fit even at 1; it then overflows.
    const int cellSize = std::max(1, int(m));
    // Example: a 32 x 32 image in 300 x 280 gives rx 9.375, ry 8.75, cell size 8 and a view of 257
    // x 257.
    return {cellSize, {image.width() * cellSize + 1, image.height() * cellSize + 1}};
}
