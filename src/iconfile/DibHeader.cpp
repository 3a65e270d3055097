/*
 * Reads, from little-endian bytes, the fields of a BMP info header that size its pixels, and tells
 * the 12-byte core header apart by the header's first word.
 */
#include "iconfile/DibHeader.h"

#include <QtEndian>
#include <cstdlib>

namespace dib {

std::optional<InfoHeader> readInfoHeader(const unsigned char* bytes, qint64 length) {
    if (bytes == nullptr || length < qint64(coreHeaderBytes))
        return std::nullopt;
    InfoHeader header;
    header.headerBytes = qFromLittleEndian<quint32>(bytes);
    // The core header stores width and height as 16-bit words at offsets 4 and 6, and has no
    // compression or colour count.
    if (header.core()) {
        header.width = qFromLittleEndian<quint16>(bytes + 4);
        header.height = qFromLittleEndian<quint16>(bytes + 6);
        header.bitCount = qFromLittleEndian<quint16>(bytes + 10);
        return header;
    }
    if (header.headerBytes < infoHeaderBytes || length < qint64(infoHeaderBytes))
        return std::nullopt;
    header.width = qFromLittleEndian<qint32>(bytes + 4);
    // The height is widened before std::abs, so even the most negative stored height comes out
    // positive.
    header.height = std::abs(qint64(qFromLittleEndian<qint32>(bytes + 8)));
    header.bitCount = qFromLittleEndian<quint16>(bytes + 14);
    header.compression = qFromLittleEndian<quint32>(bytes + 16);
    header.coloursUsed = qFromLittleEndian<quint32>(bytes + 32);
    return header;
}

} // namespace dib
