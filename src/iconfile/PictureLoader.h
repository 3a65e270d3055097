#pragma once

#include "iconfile/ReaderLimits.h"
#include "model/AppError.h"
#include "model/Colour.h"

#include <QImage>
#include <QString>
#include <optional>
#include <variant>

// Pictures larger than this (in pixels) are refused before any pixel is decoded.
inline constexpr qint64 largestPicturePixels = limits::largestPicturePixels;

// Loads a picture that is not read as an icon file: BMP, JPEG, GIF, PNG and the other formats of
// Qt's image readers; cursor and icon files through the checked icon decoder, taking one image
// (the largest up to 230 x 230, else the first); Windows metafiles through the metafile renderer.
// The result is Format_RGB32, the picture drawn by its alpha over `background`; without a
// background it is Format_ARGB32 with the picture's own alpha (a metafile is drawn on white).
std::variant<QImage, AppError> loadPicture(const QString& path, std::optional<Colour> background);

// The same from the file's bytes in memory; `suffix` is the file name's, lower-cased, or empty
// when there is no name, and then the bytes alone tell the format. A picture of more than
// `mostPixels` pixels is refused before it is decoded.
std::variant<QImage, AppError> loadPictureBytes(const QByteArray& bytes, const QString& suffix,
                                                std::optional<Colour> background,
                                                qint64 mostPixels = largestPicturePixels);

// The error for a picture of `size` refused for having more than `mostPixels` pixels.
AppError pictureTooLarge(QSize size, qint64 mostPixels);
