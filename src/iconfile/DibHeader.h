#pragma once

#include <QtGlobal>
#include <optional>

// The info header of a device-independent bitmap, as BMP files and metafile records carry it:
// the fields that say how many bytes its pixels take.
namespace dib {

inline constexpr quint32 coreHeaderBytes = 12; // BITMAPCOREHEADER
inline constexpr quint32 infoHeaderBytes = 40; // BITMAPINFOHEADER; its later versions are longer
inline constexpr quint32 uncompressed = 0;
inline constexpr quint32 bitFields = 3;
inline constexpr quint32 alphaBitFields = 6;

struct InfoHeader {
    quint32 headerBytes = 0;
    qint64 width = 0;
    qint64 height = 0; // rows, whichever way they run (a top-down bitmap stores it negative)
    int bitCount = 0;
    quint32 compression = uncompressed; // always for the core header
    qint64 coloursUsed = 0;             // 0 for the core header: a full palette

    bool core() const { return headerBytes == coreHeaderBytes; }
    // The bytes of one row of pixels, padded to four.
    qint64 rowBytes() const { return (width * bitCount + 31) / 32 * 4; }
};

// The header at the start of `bytes` (`length` of them); nullopt when they hold neither kind.
std::optional<InfoHeader> readInfoHeader(const unsigned char* bytes, qint64 length);

} // namespace dib
