#pragma once

#include "model/AppError.h"
#include "model/Colour.h"

#include <QImage>
#include <QString>
#include <variant>

// Pictures larger than this (in pixels) are refused before any pixel is decoded.
inline constexpr qint64 largestPicturePixels = qint64(64) * 1024 * 1024;

// Loads a picture that is not read as an icon file: BMP, JPEG, GIF, PNG and the other formats of
// Qt's image readers; cursor and icon files through the checked icon decoder, taking one image
// (the largest up to 230 x 230, else the first). The result is Format_RGB32, the picture drawn by
// its alpha over `background`.
std::variant<QImage, AppError> loadPicture(const QString& path, Colour background);
