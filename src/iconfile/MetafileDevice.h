#pragma once

#include "iconfile/MetafileHeader.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSizeF>

#include <libwmf/types.h>

// What the records of one metafile may draw, counted in pixels touched, not timed, so that one
// file always gets the same answer. A fill over the largest picture costs 16.8 million; slower
// work (a flood fill, a bitmap or pattern converted pixel by pixel, letters) costs more per pixel.
inline constexpr qint64 metafileWorkBudget = qint64(256) * 1024 * 1024;

// What one play of a metafile paints into; the player holds it in its user_data.
struct MetafileDevice {
    QImage image;
    QPainter painter;
    wmf::MetafileFrame frame;
    QSizeF drawnExtent; // the far corner of the drawing, for metafiles without a window extent
    QRegion clip;
    bool clipped = false;
    bool drawsText = false; // QFont needs a GUI application
    qint64 workLeft = metafileWorkBudget;
    bool overBudget = false; // the player was stopped at the record that went past the budget
    // Each pattern brush's picture, built once, by the player's bitmap it comes from.
    QHash<const void*, QImage> patterns;
};

// Gives the player the device functions, which paint into the MetafileDevice at user_data.
void installMetafileDevice(wmfAPI* api);
