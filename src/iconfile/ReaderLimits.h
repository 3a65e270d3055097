#pragma once

#include <QtGlobal>

// What one file may cost the reader. Whatever its bytes say, reading a picture, an icon or a
// metafile allocates no more than readerBudget for what it decodes, and a header that asks for
// more is refused before anything is allocated for it.
namespace limits {

inline constexpr qint64 readerBudget = qint64(256) * 1024 * 1024;

// A picture is decoded once and then drawn over its background into a second raster of the same
// size, four bytes a pixel each: together they stay within the budget.
inline constexpr qint64 largestPicturePixels = readerBudget / (2 * 4);

// A pasted picture floats over the image as a block until it lands: the decoded picture, the
// block and what lies under it are held at once, so the clipboard gets a tighter bound, which
// still takes a screenshot of a 4K screen.
inline constexpr qint64 largestClipboardPixels = qint64(4096) * 4096;

} // namespace limits
