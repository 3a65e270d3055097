/*
 * Builds the header records of uncompressed icon images and appends each one as little-endian
 * bytes. SetHeaderImage derives the directory entry and BITMAPINFOHEADER of one image from its
 * size and bit count. Each record's appendTo then writes its fields in declaration order through
 * the helpers below.
 */
#include "iconfile/IcoRecords.h"

namespace icorecords {

namespace {

void appendU8(QByteArray& out, std::uint8_t value) {
    out.append(char(value));
}

void appendU16(QByteArray& out, std::uint16_t value) {
    // Low byte first: 0x0102 is written as 0x02 then 0x01.
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    out.append(bytes, sizeof bytes);
}

void appendU32(QByteArray& out, std::uint32_t value) {
    const char bytes[] = {char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF),
                          char(value >> 24)};
    out.append(bytes, sizeof bytes);
}

void appendI32(QByteArray& out, std::int32_t value) {
    // The two's-complement bits are written unchanged: -1 gives FF FF FF FF.
    appendU32(out, std::uint32_t(value));
}

} // namespace

ImageHeaders SetHeaderImage(int width, int height, int bitCount) {
    // Colour rows plus 1-bit mask rows, each padded to 32 bits. For 16x16 at 24 bits that is 16 *
    // 48 + 16 * 4 = 832 bytes, which makes bytesInBlock 40 + 832 = 872.
    const auto rowsBytes =
        std::uint32_t(height * PaddedRowBytes(width * bitCount) + height * PaddedRowBytes(width));
    ImageHeaders headers;
    // A side of 256 does not fit the entry's byte; the format stores it as 0.
    headers.entry.width = std::uint8_t(width & 0xFF);
    headers.entry.height = std::uint8_t(height & 0xFF);
    headers.entry.bitCount = std::uint16_t(bitCount);
    headers.entry.bytesInBlock = BitmapInfoHeader::byteSize + rowsBytes;
    headers.info.biWidth = width;
    headers.info.biHeight = 2 * height;
    headers.info.biBitCount = std::uint16_t(bitCount);
    headers.info.biSizeImage = rowsBytes;
    return headers;
}

// Three 16-bit fields give the 6 bytes of IconDirectory::byteSize.
void IconDirectory::appendTo(QByteArray& out) const {
    appendU16(out, reserved);
    appendU16(out, resourceType);
    appendU16(out, imageCount);
}

// Four bytes, two 16-bit fields and two 32-bit fields give the 16 bytes of
// IconDirectoryEntry::byteSize.
void IconDirectoryEntry::appendTo(QByteArray& out) const {
    appendU8(out, width);
    appendU8(out, height);
    appendU8(out, colourCount);
    appendU8(out, reserved);
    appendU16(out, planes);
    appendU16(out, bitCount);
    appendU32(out, bytesInBlock);
    appendU32(out, blockOffset);
}

void BitmapInfoHeader::appendTo(QByteArray& out) const {
    appendU32(out, biSize);
    appendI32(out, biWidth);
    appendI32(out, biHeight);
    appendU16(out, biPlanes);
    appendU16(out, biBitCount);
    appendU32(out, biCompression);
    appendU32(out, biSizeImage);
    appendI32(out, biXPelsPerMeter);
    appendI32(out, biYPelsPerMeter);
    appendU32(out, biClrUsed);
    appendU32(out, biClrImportant);
}

} // namespace icorecords
