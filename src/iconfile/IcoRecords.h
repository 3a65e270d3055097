#pragma once

#include <QByteArray>
#include <QStringView>
#include <cstdint>

// The header records of an uncompressed .ico file: the icon directory, one directory entry per
// image and the BITMAPINFOHEADER that starts each image block. Every record is appended field by
// field in little-endian order, so the layout never depends on the compiler's struct packing or
// on the machine's byte order.
namespace icorecords {

struct IconDirectory {
    static constexpr int byteSize = 6;
    std::uint16_t reserved = 0;
    std::uint16_t resourceType = 1; // 1: icon
    std::uint16_t imageCount = 1;

    void appendTo(QByteArray& out) const;
};

struct IconDirectoryEntry {
    static constexpr int byteSize = 16;
    std::uint8_t width = 0;  // 0 stands for 256
    std::uint8_t height = 0; // the image's height, not the doubled one of the bitmap header
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t bytesInBlock = 0; // bitmap header, colour rows and mask rows
    std::uint32_t blockOffset = 0;  // from the start of the file

    void appendTo(QByteArray& out) const;
};

struct BitmapInfoHeader {
    static constexpr int byteSize = 40;
    std::uint32_t biSize = byteSize;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0; // colour rows and mask rows together: twice the image's height
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0; // colour rows and mask rows, in bytes
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;

    void appendTo(QByteArray& out) const;
};

struct ImageHeaders {
    IconDirectoryEntry entry;
    BitmapInfoHeader info;
};

// Bytes in a row of `bits` bits, padded to a whole number of 32-bit words.
constexpr int PaddedRowBytes(int bits) {
    return (bits + 31) / 32 * 4;
}

// The directory entry and the bitmap header of one uncompressed image of the given size (1..256)
// and bit count; the entry's block offset is left for the caller to place.
ImageHeaders SetHeaderImage(int width, int height, int bitCount);

} // namespace icorecords
