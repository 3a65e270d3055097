#pragma once

#include "iconfile/MetafileHeader.h"
#include "iconfile/ReaderLimits.h"
#include "model/AppError.h"
#include "model/Colour.h"

#include <QByteArray>
#include <QImage>
#include <functional>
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

// Text needs fonts, and fonts a GUI application. A program that starts without one (the command
// line) names here how to start it; `start` is called on the thread that renders and returns
// whether fonts are there. Without it, or when it returns false, text is left out.
void setGuiApplicationStarter(std::function<bool()> start);
// Whether a metafile's text can be drawn now, after starting the GUI application if it is not
// running and a starter is set.
bool metafileTextDrawable();
