#pragma once

#include "model/AppError.h"

#include <QByteArray>
#include <optional>

// The records of a Windows metafile as the player will meet them, checked before it plays them.
// The player keeps its objects (pens, brushes, fonts, palettes, regions) in one table of untyped
// slots and its device context points into that table: once an object is deleted and its slot
// reused, a selection that still points there reads the new object as if it were the old one.
namespace wmf {

// SaveDC levels nested deeper than this are refused: the player's bookkeeping grows with the
// square of the depth.
inline constexpr int deepestSavedState = 256;

// Turns every record that draws with a deleted object, or names a slot that holds no object of
// the kind it needs, into one that the player skips, so the player never reads a stale or
// mistyped object. `recordsAt` is the offset of the first record. Error 481 when saved states
// nest deeper than deepestSavedState.
std::optional<AppError> neutraliseStaleObjects(QByteArray& bytes, qsizetype recordsAt);

} // namespace wmf
