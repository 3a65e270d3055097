#pragma once

#include "iconfile/MetafileHeader.h"
#include "iconfile/ReaderLimits.h"
#include "model/AppError.h"
#include "model/Colour.h"

#include <QByteArray>
#include <QImage>
#include <variant>

// The metafile player (libwmf) and every allocation it makes for one picture stay below this:
// a metafile whose records ask for more (a bitmap of gigabytes, say) fails with error 7.
inline constexpr qint64 metafilePlayerBudget = qint64(128) * 1024 * 1024;
// With the largest raster a metafile renders into, the player stays within the reader's budget.
static_assert(metafilePlayerBudget +
                  qint64(wmf::largestPlaceableSide) * wmf::largestPlaceableSide * 4 <=
              limits::readerBudget);

// Renders a Windows metafile (.wmf) from its bytes into a Format_RGB32 raster of the size that
// metafileSize gives, on `background` wherever the metafile paints nothing. Everything happens in
// memory. A damaged, truncated or oversized metafile gives error 481, a player that ran out of
// its budget error 7.
std::variant<QImage, AppError> renderMetafile(const QByteArray& bytes, Colour background);
