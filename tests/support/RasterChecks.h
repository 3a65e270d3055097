#pragma once

#include "model/Raster.h"

#include <QImage>
#include <QRect>

namespace rasterchecks {

// The smallest rectangle holding every pixel that differs, in colour or alpha, between two rasters
// of one size.
inline QRect changedPixels(const QImage& before, const QImage& after) {
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (raster::pixelAt(before, x, y) != raster::pixelAt(after, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace rasterchecks
