#pragma once

#include "iconfile/MetafileHeader.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSizeF>

#include <libwmf/types.h>

// What one play of a metafile paints into; the player holds it in its user_data.
struct MetafileDevice {
    QImage image;
    QPainter painter;
    wmf::MetafileFrame frame;
    QSizeF drawnExtent; // the far corner of the drawing, for metafiles without a window extent
    QRegion clip;
    bool clipped = false;
    bool drawsText = false; // QFont needs a GUI application
};

// Gives the player the device functions, which paint into the MetafileDevice at user_data.
void installMetafileDevice(wmfAPI* api);
