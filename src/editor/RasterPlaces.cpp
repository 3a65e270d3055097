/*
 * Places the rasters outside the controls. The Custom preview keeps actual size inside its room or
 * shrinks to fit it, and the work image goes below every control or beyond the client.
 */
#include "editor/RasterPlaces.h"

#include <algorithm>

namespace rasterplaces {

Preview customPreview(QSize image) {
    const QSize room = customRoom.size();
    if (image.width() <= room.width() && image.height() <= room.height())
        return {QRect(customRoom.topLeft(), image), false};
    // Example: a 152 x 48 image in the 76 x 48 room shrinks to 76 x 24.
    const QSize fitted = image.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
    return {QRect(customRoom.topLeft(), fitted), true};
}

QPoint workImagePlace(QSize client, const QRect& used, QSize block) {
    constexpr int gap = 8;
    // Example: controls ending at 360 give max(560, 369) = 560, the design place.
    const int top = std::max(designWorkImage.y(), used.bottom() + 1 + gap);
    if (top + block.height() <= client.height())
        return {designWorkImage.x(), top};
    // Below the client the block is never cut off by a control.
    return {designWorkImage.x(), client.height() + gap};
}

} // namespace rasterplaces
