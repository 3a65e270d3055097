#pragma once

#include "model/AppError.h"
#include "model/Colour.h"

#include <QImage>
#include <QString>
#include <optional>

// "Export as...": the image being edited as a plain picture file.
enum class PictureFormat { Png, Bmp };

// The format a picture exported under `path` is written in: the one its name ends in (.png, or
// .bmp and .dib), otherwise the one of the filter chosen in the dialog. A file's bytes then always
// match its name.
PictureFormat exportFormat(const QString& path, PictureFormat chosenFilter);

// Replaces the file at `path` with the image in one step; a failure leaves an existing file as it
// was. The image has straight alpha; every pixel is written as it shows over the transparent
// colour. PNG: transparent pixels (alpha 0) stay transparent, every other pixel is opaque. BMP:
// 24 bits per pixel, transparent pixels in the transparent colour.
std::optional<AppError> exportPicture(const QString& path, const QImage& image, Colour transparent,
                                      PictureFormat format);
