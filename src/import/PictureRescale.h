#pragma once

#include "model/AppError.h"

#include <QImage>
#include <variant>

namespace resample {

// `source` rescaled to `size` by FreeImage's Lanczos filter on premultiplied alpha, so that
// transparent pixels lend no colour to their neighbours. The result is Format_ARGB32.
std::variant<QImage, AppError> lanczosRescaled(const QImage& source, QSize size);

} // namespace resample
