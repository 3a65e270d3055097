/*
 * Checks each record of an icon or cursor directory against the file's bytes. For a PNG block it
 * checks that the IHDR agrees with the directory, and for a BMP block it works out where the
 * palette, colour rows and mask sit. parseDirectory runs parseEntry on each declared record, and
 * parseEntry picks checkPng or checkBmp by the block's signature. rebuild sizes each chosen entry
 * with planBlock, writes records whose offsets are summed from those sizes, then appends the
 * blocks in the same order, so planBlock and the append functions must agree byte for byte.
 * readCost reuses planBlock to bound memory, and applyAndMask reads the mask offsets that checkBmp
 * stored.
 */
#include "iconfile/IcoDirectory.h"

#include "iconfile/IcoRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <set>

namespace ico {

namespace {

constexpr std::array<char, 8> pngSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
// Bytes of a PNG file up to the end of the IHDR data: signature, chunk length and type, 13 bytes.
constexpr int pngHeaderBytes = 8 + 8 + 13;
constexpr int bitFieldsBytes = 12;
constexpr quint32 compressionNone = 0;
constexpr quint32 compressionBitFields = 3;

// No bounds are checked here: each read relies on the size checks made before it.
quint32 u8At(QByteArrayView bytes, qint64 at) {
    return quint8(bytes[at]);
}
quint32 u16At(QByteArrayView bytes, qint64 at) {
    return u8At(bytes, at) | u8At(bytes, at + 1) << 8;
}
quint32 u32At(QByteArrayView bytes, qint64 at) {
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
}
// PNG stores its integers big-endian, unlike the BMP fields.
quint32 u32BigEndianAt(QByteArrayView bytes, qint64 at) {
    return u8At(bytes, at) << 24 | u8At(bytes, at + 1) << 16 | u8At(bytes, at + 2) << 8 |
           u8At(bytes, at + 3);
}

// Rows are padded to 32 bits. For example, 9 pixels at 4 bits are 36 bits, and (36+31)/32*4 gives
// 8 bytes.
int rowBytes(qint64 bits) {
    return int((bits + 31) / 32 * 4);
}

bool knownInfoHeaderSize(quint32 size) {
    // BITMAPINFOHEADER, its two bit-field extensions, BITMAPV4HEADER and BITMAPV5HEADER.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// IHDR must be the first chunk, with length 13. Its width and height sit at offsets 16 and 20.
EntryFault checkPng(QByteArrayView block, IcoEntry& entry) {
    entry.format = EntryFormat::Png;
    if (block.size() < pngHeaderBytes || u32BigEndianAt(block, 8) != 13 ||
        block.sliced(12, 4) != QByteArrayView("IHDR"))
        return EntryFault::BadHeader;
    const quint32 width = u32BigEndianAt(block, 16);
    const quint32 height = u32BigEndianAt(block, 20);
    // The 256 bound is tested before the int casts, so a huge value cannot wrap into a match.
    if (width > quint32(largestSide) || height > quint32(largestSide) ||
        int(width) != entry.size.width() || int(height) != entry.size.height())
        return EntryFault::SizeDisagrees;
    return EntryFault::None;
}

// The three masks sit at offsets 40, 44 and 48, either just after a 40-byte header or inside a
// longer one.
EntryFault checkBitFields(QByteArrayView block, IcoEntry& entry) {
    if (block.size() < infoHeaderBytes + bitFieldsBytes)
        return EntryFault::PixelsOutsideBlock;
    const quint32 red = u32At(block, 40);
    const quint32 green = u32At(block, 44);
    const quint32 blue = u32At(block, 48);
    if (entry.bitCount == 16 && red == 0x7C00 && green == 0x03E0 && blue == 0x001F)
        return EntryFault::None;
    // A 5-6-5 layout is accepted but marked, and appendBmpBlock converts it.
    if (entry.bitCount == 16 && red == 0xF800 && green == 0x07E0 && blue == 0x001F) {
        entry.rgb565 = true;
        return EntryFault::None;
    }
    if (entry.bitCount == 32 && red == 0xFF0000 && green == 0xFF00 && blue == 0xFF)
        return EntryFault::None;
    return EntryFault::BadCompression;
}

EntryFault checkBmp(QByteArrayView block, IcoEntry& entry) {
    entry.format = EntryFormat::Bmp;
    if (block.size() < infoHeaderBytes)
        return EntryFault::BadHeader;
    const quint32 infoSize = u32At(block, 0);
    // The header must also fit inside the block, because the palette starts after it.
    if (!knownInfoHeaderSize(infoSize) || infoSize > quint32(block.size()))
        return EntryFault::BadHeader;
    const qint32 width = qint32(u32At(block, 4));
    // The BMP height counts the colour rows and the mask together, so a 32-row icon stores 64.
    const qint32 doubledHeight = qint32(u32At(block, 8));
    if (width != entry.size.width() || doubledHeight <= 0 ||
        doubledHeight / 2 != entry.size.height())
        return EntryFault::SizeDisagrees;

    entry.bitCount = int(u16At(block, 14));
    if (entry.bitCount != 1 && entry.bitCount != 4 && entry.bitCount != 8 && entry.bitCount != 16 &&
        entry.bitCount != 24 && entry.bitCount != 32)
        return EntryFault::BadBitCount;

    const quint32 compression = u32At(block, 16);
    bool bitFieldsAfterHeader = false;
    if (compression == compressionBitFields && (entry.bitCount == 16 || entry.bitCount == 32)) {
        if (const EntryFault fault = checkBitFields(block, entry); fault != EntryFault::None)
            return fault;
        // With a 40-byte header the masks follow the header and push the palette 12 bytes further
        // on; longer headers hold the masks inside.
        bitFieldsAfterHeader = infoSize == quint32(infoHeaderBytes);
    } else if (compression != compressionNone) {
        return EntryFault::BadCompression;
    }

    const quint32 coloursUsed = u32At(block, 32);
    if (entry.bitCount <= 8) {
        // A stored palette may hold no more than 2^bitCount colours, and a count of 0 means the
        // full palette, for example 16 at 4 bits.
        const quint32 fullPalette = 1u << entry.bitCount;
        if (coloursUsed > fullPalette)
            return EntryFault::BadHeader;
        entry.paletteColours = int(coloursUsed == 0 ? fullPalette : coloursUsed);
    } else {
        // A true-colour bitmap may carry a colour table for palette devices; skip over it.
        if (coloursUsed > 256)
            return EntryFault::BadHeader;
        entry.paletteColours = int(coloursUsed);
    }

    const int width32 = entry.size.width();
    const int height = entry.size.height();
    // Each offset follows from the one before. For 16×16 at 4 bits with a 40-byte header and 16
    // colours: the palette is at 40, the colour rows at 104 with 8 bytes each, and the mask at 232
    // with 4 bytes per row.
    entry.paletteOffset = int(infoSize) + (bitFieldsAfterHeader ? bitFieldsBytes : 0);
    entry.colourRowsOffset = entry.paletteOffset + entry.paletteColours * 4;
    entry.colourRowBytes = rowBytes(qint64(width32) * entry.bitCount);
    entry.maskRowsOffset = entry.colourRowsOffset + height * entry.colourRowBytes;
    entry.maskRowBytes = rowBytes(width32);

    // In that example the mask ends at 296.
    const qint64 maskEnd = qint64(entry.maskRowsOffset) + qint64(height) * entry.maskRowBytes;
    if (maskEnd <= block.size()) {
        entry.maskRowsPresent = height;
        return EntryFault::None;
    }
    // Without a mask a 32-bit entry still has its alpha; the rows that are there are used.
    if (entry.bitCount == 32 && entry.maskRowsOffset <= block.size()) {
        // Only whole rows are kept: with 4-byte mask rows and 10 bytes left, 2 rows are present.
        entry.maskRowsPresent = int((block.size() - entry.maskRowsOffset) / entry.maskRowBytes);
        return EntryFault::None;
    }
    return EntryFault::PixelsOutsideBlock;
}

// A record holds width and height bytes at offsets 0 and 1, the block size at 8 and the block
// offset at 12.
IcoEntry parseEntry(QByteArrayView file, qint64 record) {
    IcoEntry entry;
    if (record + recordBytes > file.size()) {
        entry.fault = EntryFault::RecordOutsideFile;
        return entry;
    }
    const int width = int(u8At(file, record));
    const int height = int(u8At(file, record + 1));
    entry.size = {width == 0 ? largestSide : width, height == 0 ? largestSide : height};
    entry.blockBytes = u32At(file, record + 8);
    entry.blockOffset = u32At(file, record + 12);
    // Both values are 32-bit numbers held in qint64, so their sum cannot overflow before the
    // comparison.
    if (entry.blockBytes == 0 || entry.blockOffset + entry.blockBytes > file.size()) {
        entry.fault = EntryFault::BlockOutsideFile;
        return entry;
    }
    const QByteArrayView block = file.sliced(entry.blockOffset, entry.blockBytes);
    // A block that starts with the PNG signature is checked as PNG and any other block as BMP;
    // each check also sets the format.
    const bool png = block.size() >= qsizetype(pngSignature.size()) &&
                     std::equal(pngSignature.begin(), pngSignature.end(), block.begin());
    entry.fault = png ? checkPng(block, entry) : checkBmp(block, entry);
    return entry;
}

// This is appended when a PNG stream stops before its end chunk, and its 12 bytes are what
// planBlock adds in that case.
constexpr std::array<char, 12> pngEndChunk = {0,   0,   0,      0,      'I',    'E',
                                              'N', 'D', '\xae', '\x42', '\x60', '\x82'};

// The PNG stream that starts a block, as far as its chunks are complete within the file, and
// whether it reached IEND. Some writers declare PNG blocks shorter than the stream (the size a
// BMP of that image would have): the chunks are followed to the end of the file, not of the block.
struct PngExtent {
    // This counts the signature and every complete chunk that follows it.
    qint64 bytes = 0;
    bool ended = false;
};
// The walk stops once the stream is longer than `limit`, which the result then exceeds.
PngExtent pngExtent(QByteArrayView stream, qint64 limit = std::numeric_limits<qint64>::max()) {
    // The signature is counted but not compared, because parseEntry has already matched it.
    PngExtent extent{qsizetype(pngSignature.size()), false};
    while (extent.bytes + 8 <= stream.size() && extent.bytes <= limit) {
        // A chunk is its data plus 12 bytes of length, type and CRC. For example, IHDR at 8 takes
        // 25 bytes, so the next chunk starts at 33.
        const qint64 chunkBytes = 12 + qint64(u32BigEndianAt(stream, extent.bytes));
        // A chunk that runs past the stream ends the walk, and the chunk is left out.
        if (extent.bytes + chunkBytes > stream.size())
            break;
        extent.ended = stream.sliced(extent.bytes + 4, 4) == QByteArrayView("IEND");
        extent.bytes += chunkBytes;
        if (extent.ended)
            break;
    }
    return extent;
}

// What the rebuilt file holds of one entry.
struct RebuiltBlock {
    // These are the bytes the rebuilt file gives the entry.
    qint64 bytes = 0;
    PngExtent png; // PNG entries only
};

RebuiltBlock planBlock(QByteArrayView file, const IcoEntry& entry,
                       qint64 limit = std::numeric_limits<qint64>::max()) {
    RebuiltBlock block;
    if (entry.format == EntryFormat::Png) {
        // The limit is passed through so that readCost walks no further than its budget.
        block.png = pngExtent(file.sliced(entry.blockOffset), limit);
        block.bytes = block.png.bytes + (block.png.ended ? 0 : qint64(pngEndChunk.size()));
    } else {
        // A rebuilt BMP always has a full palette, so the size counts 2^bitCount colours rather
        // than the stored ones; at 4 bits that is 64 bytes.
        const qint64 palette = entry.bitCount <= 8 ? (qint64(1) << entry.bitCount) * 4 : 0;
        block.bytes = infoHeaderBytes + palette +
                      qint64(entry.size.height()) * (entry.colourRowBytes + entry.maskRowBytes);
    }
    return block;
}

void appendPngBlock(QByteArray& out, QByteArrayView stream, const PngExtent& extent) {
    out.append(stream.first(extent.bytes));
    if (!extent.ended)
        out.append(QByteArrayView(pngEndChunk.data(), qsizetype(pngEndChunk.size())));
}

// Decoders read 16-bit pixels as 5-5-5; moving green down a bit keeps the colour.
void convert565Rows(uchar* rows, const IcoEntry& entry) {
    for (int y = 0; y < entry.size.height(); ++y) {
        uchar* line = rows + qsizetype(y) * entry.colourRowBytes;
        for (int x = 0; x < entry.size.width(); ++x) {
            uchar* at = line + 2 * x;
            const quint32 pixel = at[0] | quint32(at[1]) << 8;
            // Red moves from bits 11–15 down to 10–14, the top five green bits from 6–10 down to
            // 5–9, and the lowest green bit is dropped. For example, 0xFFFF becomes 0x7FFF.
            const quint32 converted =
                (pixel >> 11 & 0x1F) << 10 | (pixel >> 6 & 0x1F) << 5 | (pixel & 0x1F);
            at[0] = uchar(converted & 0xFF);
            at[1] = uchar(converted >> 8);
        }
    }
}

void appendBmpBlock(QByteArray& out, QByteArrayView block, const IcoEntry& entry) {
    const int height = entry.size.height();
    icorecords::BitmapInfoHeader info;
    info.biWidth = entry.size.width();
    info.biHeight = 2 * height;
    info.biBitCount = std::uint16_t(entry.bitCount);
    // The bit fields are dropped: the accepted 5-5-5 and 8-8-8 layouts are what an uncompressed
    // 16- or 32-bit bitmap means, and 5-6-5 is converted below.
    info.biCompression = compressionNone;
    info.biSizeImage = std::uint32_t(height * (entry.colourRowBytes + entry.maskRowBytes));
    info.appendTo(out);

    if (entry.bitCount <= 8) {
        const int fullPalette = 1 << entry.bitCount;
        out.append(block.sliced(entry.paletteOffset, qsizetype(entry.paletteColours) * 4));
        // Unstored palette colours are filled with zeros, up to the full size that planBlock
        // counted.
        out.append(qsizetype(fullPalette - entry.paletteColours) * 4, '\0');
    }
    // The offset is taken before appending, and out.data() after, so the conversion touches only
    // this entry's colour rows in the grown buffer.
    const qsizetype colourRows = out.size();
    out.append(block.sliced(entry.colourRowsOffset, qsizetype(height) * entry.colourRowBytes));
    if (entry.rgb565)
        convert565Rows(reinterpret_cast<uchar*>(out.data()) + colourRows, entry);
    out.append(
        block.sliced(entry.maskRowsOffset, qsizetype(entry.maskRowsPresent) * entry.maskRowBytes));
    // Missing mask rows become zero bits, and a zero AND bit means opaque.
    out.append(qsizetype(height - entry.maskRowsPresent) * entry.maskRowBytes, '\0');
}

} // namespace

bool hasIconHeader(QByteArrayView file) {
    return file.size() >= headerBytes && u16At(file, 0) == 0 &&
           (u16At(file, 2) == quint32(iconType) || u16At(file, 2) == quint32(cursorType));
}

std::optional<IcoDirectory> parseDirectory(QByteArrayView file) {
    if (!hasIconHeader(file))
        return std::nullopt;
    IcoDirectory directory;
    directory.type = int(u16At(file, 2));
    directory.declaredCount = int(u16At(file, 4));
    // declaredCount is a 16-bit word, so at most 65535 entries are made whatever the file's size;
    // records past the end get RecordOutsideFile.
    directory.entries.reserve(std::size_t(directory.declaredCount));
    for (int i = 0; i < directory.declaredCount; ++i)
        directory.entries.push_back(parseEntry(file, headerBytes + qint64(i) * recordBytes));
    return directory;
}

QByteArray rebuild(QByteArrayView file, const std::vector<const IcoEntry*>& entries) {
    std::vector<RebuiltBlock> blocks;
    blocks.reserve(entries.size());
    // The sizes are planned first, so the reserve and every record's offset are known before any
    // block is written.
    qint64 total = headerBytes + qint64(entries.size()) * recordBytes;
    for (const IcoEntry* entry : entries) {
        blocks.push_back(planBlock(file, *entry));
        total += blocks.back().bytes;
    }

    QByteArray rebuilt;
    rebuilt.reserve(qsizetype(total));
    icorecords::IconDirectory directory;
    directory.resourceType = iconType;
    directory.imageCount = std::uint16_t(entries.size());
    directory.appendTo(rebuilt);
    // The blocks follow the header and all the records: with 2 entries, the first block starts at
    // 6+32=38.
    qint64 offset = headerBytes + qint64(entries.size()) * recordBytes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IcoEntry& entry = *entries[i];
        icorecords::IconDirectoryEntry record;
        // The modulo writes 256 as 0 and leaves smaller sides unchanged.
        record.width = std::uint8_t(entry.size.width() % largestSide);
        record.height = std::uint8_t(entry.size.height() % largestSide);
        record.bitCount = std::uint16_t(entry.format == EntryFormat::Png ? 32 : entry.bitCount);
        record.bytesInBlock = std::uint32_t(blocks[i].bytes);
        record.blockOffset = std::uint32_t(offset);
        record.appendTo(rebuilt);
        offset += blocks[i].bytes;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IcoEntry& entry = *entries[i];
        if (entry.format == EntryFormat::Png)
            appendPngBlock(rebuilt, file.sliced(entry.blockOffset), blocks[i].png);
        else
            appendBmpBlock(rebuilt, file.sliced(entry.blockOffset, entry.blockBytes), entry);
    }
    return rebuilt;
}

qint64 readCost(QByteArrayView file, const IcoDirectory& directory, qint64 limit) {
    qint64 cost = 0;
    std::set<std::pair<qint64, qint64>> blocksCounted;
    for (const IcoEntry& entry : directory.entries) {
        // A record or block outside the file has no block bytes to count.
        if (entry.fault == EntryFault::RecordOutsideFile ||
            entry.fault == EntryFault::BlockOutsideFile)
            continue;
        // Every other entry counts its declared block bytes, even a faulty or repeated one.
        cost += entry.blockBytes;
        // Only the first entry naming a block adds its rebuilt copy and rasters. For example, a
        // valid 32×32 entry adds its planned block plus 2*4*32*32 = 8192 bytes.
        if (entry.valid() && blocksCounted.insert(entry.block()).second)
            cost += planBlock(file, entry, limit - cost).bytes +
                    2 * 4 * qint64(entry.size.width()) * entry.size.height();
        if (cost > limit)
            break;
    }
    return cost;
}

void applyAndMask(QImage& argb, QByteArrayView file, const IcoEntry& entry) {
    // The loops are clamped to both sizes, so an image of another size reads no row or column
    // beyond either.
    const int width = std::min(argb.width(), entry.size.width());
    const int height = std::min(argb.height(), entry.size.height());
    const qint64 maskStart = entry.blockOffset + entry.maskRowsOffset;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        // BMP rows run bottom-up: in a 16-row entry, the top image row reads file row 15.
        const int fileRow = entry.size.height() - 1 - y;
        const bool present = fileRow < entry.maskRowsPresent;
        const qint64 row = maskStart + qint64(fileRow) * entry.maskRowBytes;
        for (int x = 0; x < width; ++x) {
            // Each mask byte holds 8 pixels, the leftmost in the high bit. For example, pixel 10
            // is bit 0x20 of byte 1.
            const bool transparent = present && (u8At(file, row + x / 8) & (0x80u >> (x % 8)));
            // The colour is kept and only the alpha is set, to 0 or 255.
            line[x] = (line[x] & 0x00FFFFFFu) | (transparent ? 0u : 0xFF000000u);
        }
    }
}

} // namespace ico
