#pragma once

#include "iconfile/IcoDirectory.h"

#include <QByteArrayView>
#include <QImage>
#include <vector>

namespace ico {

// Decodes the given valid entries of `file` through FreeImage, one image per entry in the same
// order: Format_ARGB32 with straight alpha, top row first. An entry FreeImage cannot decode gives
// a null image. A 32-bit BMP entry whose alpha is 0 everywhere is drawn through its AND mask, as
// Windows draws it.
std::vector<QImage> decodeEntries(QByteArrayView file, const std::vector<const IcoEntry*>& entries);

} // namespace ico
