#pragma once

// Builds icon and cursor files for tests from pictures drawn as letters, so a test shows the
// pixels it expects. Only what the tests need: uncompressed BMP entries at 1 to 32 bits with an
// AND mask, and PNG entries written by Qt.

#include "iconfile/IcoRecords.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fixture {

// '.' is transparent; upper-case letters are opaque colours, the lower-case letter is the same
// colour at alpha 128.
inline QRgb letterColour(char letter) {
    const bool half = letter >= 'a' && letter <= 'z';
    QRgb rgb = 0;
    switch (half ? char(letter - 'a' + 'A') : letter) {
    case '.':
        return qRgba(0, 0, 0, 0);
    case 'K':
        rgb = qRgb(0, 0, 0);
        break;
    case 'W':
        rgb = qRgb(255, 255, 255);
        break;
    case 'R':
        rgb = qRgb(255, 0, 0);
        break;
    case 'G':
        rgb = qRgb(0, 255, 0);
        break;
    case 'B':
        rgb = qRgb(0, 0, 255);
        break;
    case 'Y':
        rgb = qRgb(255, 255, 0);
        break;
    case 'C':
        rgb = qRgb(0, 255, 255);
        break;
    case 'M':
        rgb = qRgb(255, 0, 255);
        break;
    default:
        qFatal("IcoFixture: no colour for letter '%c'", letter);
    }
    return half ? (rgb & 0x00FFFFFFu) | 0x80000000u : rgb;
}

// A Format_ARGB32 picture, one string per row.
inline QImage picture(std::initializer_list<const char*> rows) {
    const int width = int(std::strlen(*rows.begin()));
    QImage image(width, int(rows.size()), QImage::Format_ARGB32);
    int y = 0;
    for (const char* row : rows) {
        if (int(std::strlen(row)) != width)
            qFatal("IcoFixture: row %d is not %d letters wide", y, width);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y++));
        for (int x = 0; x < width; ++x)
            line[x] = letterColour(row[x]);
    }
    return image;
}

inline QImage solid(QSize size, QRgb argb) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(argb);
    return image;
}

// Every pixel repeated `factor` times in both directions.
inline QImage enlarged(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

enum class Encoding { Bmp, Png };

struct Entry {
    QImage image; // Format_ARGB32; below 32 bits a pixel is either transparent or opaque
    int bits = 32;
    Encoding encoding = Encoding::Bmp;
    bool zeroAlpha = false;      // 32 bits: every alpha byte 0, transparency in the mask only
    bool compactPalette = false; // 8 bits or fewer: only the colours used (biClrUsed set)
    bool rgb565 = false;         // 16 bits: bit fields with six bits of green
    bool palettedPng = false;    // PNG: an indexed image (transparency in a tRNS chunk)
    int headerBytes = 40;        // 108 or 124 for the later bitmap headers
};

inline void putU16(QByteArray& bytes, qsizetype at, quint32 value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8 & 0xFF);
}
inline void putU32(QByteArray& bytes, qsizetype at, quint32 value) {
    putU16(bytes, at, value & 0xFFFF);
    putU16(bytes, at + 2, value >> 16);
}
inline quint32 u32At(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}
inline void appendU16(QByteArray& bytes, quint32 value) {
    bytes.append(2, '\0');
    putU16(bytes, bytes.size() - 2, value);
}
inline void appendU32(QByteArray& bytes, quint32 value) {
    bytes.append(4, '\0');
    putU32(bytes, bytes.size() - 4, value);
}

// Where entry `index`'s directory record starts, and where its block starts.
inline qsizetype recordAt(int index) {
    return 6 + 16 * qsizetype(index);
}
inline qsizetype blockAt(const QByteArray& file, int index) {
    return qsizetype(u32At(file, recordAt(index) + 12));
}

inline int paddedRowBytes(int bits) {
    return (bits + 31) / 32 * 4;
}

inline QByteArray bmpBlock(const Entry& entry) {
    const QImage& image = entry.image;
    const int width = image.width();
    const int height = image.height();
    const int bits = entry.bits;
    const auto transparent = [](QRgb pixel) { return qAlpha(pixel) == 0; };

    const auto line = [&image](int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };

    std::vector<QRgb> palette;
    if (bits <= 8) {
        palette.push_back(qRgb(0, 0, 0)); // what transparent pixels are written as
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = line(y)[x] | 0xFF000000u;
                if (!transparent(line(y)[x]) &&
                    std::find(palette.begin(), palette.end(), pixel) == palette.end())
                    palette.push_back(pixel);
            }
        if (palette.size() > (std::size_t(1) << bits))
            qFatal("IcoFixture: %zu colours do not fit %d bits", palette.size(), bits);
    }
    const int storedColours = bits > 8 ? 0 : entry.compactPalette ? int(palette.size()) : 1 << bits;
    const bool bitFields = bits == 16 && entry.rgb565;
    const int colourRow = paddedRowBytes(width * bits);
    const int maskRow = paddedRowBytes(width);

    QByteArray block;
    icorecords::BitmapInfoHeader info;
    info.biSize = std::uint32_t(entry.headerBytes);
    info.biWidth = width;
    info.biHeight = height * 2;
    info.biBitCount = std::uint16_t(bits);
    info.biCompression = bitFields ? 3 : 0;
    info.biSizeImage = std::uint32_t(height * (colourRow + maskRow));
    info.biClrUsed = entry.compactPalette ? std::uint32_t(storedColours) : 0;
    info.appendTo(block);
    // The bit fields follow a 40-byte header and are the first fields of the later ones.
    if (bitFields) {
        appendU32(block, 0xF800);
        appendU32(block, 0x07E0);
        appendU32(block, 0x001F);
    }
    if (entry.headerBytes > 40)
        block.append(entry.headerBytes - 40 - (bitFields ? 12 : 0), '\0');
    for (int i = 0; i < storedColours; ++i) {
        const QRgb colour = i < int(palette.size()) ? palette[std::size_t(i)] : 0;
        block.append(char(qBlue(colour)));
        block.append(char(qGreen(colour)));
        block.append(char(qRed(colour)));
        block.append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = transparent(line(y)[x]) ? 0 : line(y)[x];
            const int index =
                bits > 8 ? 0
                         : int(std::find(palette.begin(), palette.end(), pixel | 0xFF000000u) -
                               palette.begin());
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                const int bit = x * bits;
                const int shift = 8 - bits - bit % 8;
                row[bit / 8] = char(quint8(row[bit / 8]) | index << shift);
                break;
            }
            case 16: {
                const quint32 value = entry.rgb565
                                          ? quint32(qRed(pixel) >> 3 << 11 |
                                                    qGreen(pixel) >> 2 << 5 | qBlue(pixel) >> 3)
                                          : quint32(qRed(pixel) >> 3 << 10 |
                                                    qGreen(pixel) >> 3 << 5 | qBlue(pixel) >> 3);
                putU16(row, 2 * x, value);
                break;
            }
            case 24:
            case 32: {
                const int at = x * bits / 8;
                row[at] = char(qBlue(pixel));
                row[at + 1] = char(qGreen(pixel));
                row[at + 2] = char(qRed(pixel));
                if (bits == 32)
                    row[at + 3] = char(entry.zeroAlpha ? 0 : qAlpha(line(y)[x]));
                break;
            }
            default:
                qFatal("IcoFixture: no encoder for %d bits", bits);
            }
        }
        block.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (transparent(line(y)[x]))
                row[x / 8] = char(quint8(row[x / 8]) | 0x80 >> (x % 8));
        block.append(row);
    }
    return block;
}

inline QByteArray pngBlock(const Entry& entry) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = entry.palettedPng ? entry.image.convertToFormat(QImage::Format_Indexed8,
                                                                         Qt::ThresholdDither)
                                           : entry.image;
    if (!image.save(&buffer, "PNG"))
        qFatal("IcoFixture: Qt wrote no PNG");
    return bytes;
}

// An icon file (type 1) or cursor file (type 2) with the entries in the given order.
inline QByteArray iconFile(const std::vector<Entry>& entries, int type = 1) {
    std::vector<QByteArray> blocks;
    for (const Entry& entry : entries)
        blocks.push_back(entry.encoding == Encoding::Png ? pngBlock(entry) : bmpBlock(entry));
    QByteArray file;
    icorecords::IconDirectory directory;
    directory.resourceType = std::uint16_t(type);
    directory.imageCount = std::uint16_t(entries.size());
    directory.appendTo(file);
    qsizetype offset = recordAt(int(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QImage& image = entries[i].image;
        icorecords::IconDirectoryEntry record;
        record.width = std::uint8_t(image.width() % 256);
        record.height = std::uint8_t(image.height() % 256);
        record.planes = type == 2 ? 0 : 1; // a cursor keeps its hot spot here
        record.bitCount = type == 2 ? 0 : std::uint16_t(entries[i].bits);
        record.bytesInBlock = std::uint32_t(blocks[i].size());
        record.blockOffset = std::uint32_t(offset);
        record.appendTo(file);
        offset += blocks[i].size();
    }
    for (const QByteArray& block : blocks)
        file.append(block);
    return file;
}

// A file of `count` directory records that all point at the one block of `entry`, each declaring
// it `declaredBytes` long (0: its own size): what a hostile directory looks like.
inline QByteArray sharedBlockFile(const Entry& entry, int count, int type = 1,
                                  quint32 declaredBytes = 0) {
    const QByteArray one = iconFile({entry}, type);
    QByteArray record = one.mid(recordAt(0), 16);
    if (declaredBytes > 0)
        putU32(record, 8, declaredBytes);
    putU32(record, 12, quint32(recordAt(count)));
    QByteArray file = one.first(6);
    putU16(file, 4, quint32(count));
    file.reserve(recordAt(count) + one.size());
    for (int i = 0; i < count; ++i)
        file += record;
    return file + one.mid(blockAt(one, 0));
}

} // namespace fixture
