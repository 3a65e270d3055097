#pragma once

#include "iconfile/IcoDirectory.h"

#include <QByteArrayView>
#include <QImage>
#include <map>
#include <utility>
#include <vector>

namespace ico {

// Decodes the given valid entries of `file` through FreeImage, one image per entry in the same
// order: Format_ARGB32 with straight alpha, top row first. An entry FreeImage cannot decode gives
// a null image. A 32-bit BMP entry whose alpha is 0 everywhere is drawn through its AND mask, as
// Windows draws it.
std::vector<QImage> decodeEntries(QByteArrayView file, const std::vector<const IcoEntry*>& entries);

// Decodes valid entries of one file one at a time, each block once: entries that point at the
// same bytes get the same image, or the same null image, without a second decode.
class EntryDecoder {
public:
    explicit EntryDecoder(QByteArrayView file) : file_(file) {}
    QImage decode(const IcoEntry& entry);

private:
    QByteArrayView file_;
    std::map<std::pair<qint64, qint64>, QImage> decoded_; // by block offset and size
};

} // namespace ico
