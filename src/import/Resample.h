#pragma once

#include "model/AppError.h"
#include "model/IconDocument.h"

#include <QImage>
#include <optional>
#include <variant>

namespace resample {

// `source` rescaled to `size` by FreeImage's box filter, alpha included: its pixels go into a
// FreeImage bitmap of 32 bits per pixel with premultiplied alpha, so that a transparent pixel adds
// nothing to its neighbours' colour and a target pixel made only of transparent pixels stays
// transparent; the result comes back as a Format_ARGB32 raster (straight alpha). When FreeImage
// cannot make one of its bitmaps (no memory, an empty size) the error is returned and nothing is
// left allocated.
std::variant<QImage, AppError> boxRescaled(const QImage& source, QSize size);

// The same by FreeImage's Lanczos filter, for pictures made smaller or larger by much.
std::variant<QImage, AppError> lanczosRescaled(const QImage& source, QSize size);

} // namespace resample

// The Small slot's raster rebuilt from the Large slot's, and the reverse. Only the target raster
// changes, and only on success; the caller takes care of the work image, the history and the
// modified flag.
std::optional<AppError> from32to16(IconDocument& doc);
std::optional<AppError> from16to32(IconDocument& doc);
