#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <optional>
#include <utility>
#include <vector>

// The directory of an icon or cursor file, every entry checked against the file's bytes before
// any decoder sees it, and the plain icon file rebuilt from the entries that passed.
namespace ico {

inline constexpr int iconType = 1;
inline constexpr int cursorType = 2;
inline constexpr int headerBytes = 6;
inline constexpr int recordBytes = 16;
inline constexpr int infoHeaderBytes = 40;
inline constexpr int largestSide = 256;

enum class EntryFormat { Bmp, Png };

// Why an entry is left out; None for an entry the decoder may see.
enum class EntryFault {
    None,
    RecordOutsideFile,  // the file ends before the entry's directory record
    BlockOutsideFile,   // the image block is empty or runs past the end of the file
    BadHeader,          // no PNG signature and IHDR, or no BITMAPINFOHEADER of a known size
    SizeDisagrees,      // the header's size is not the directory's (or exceeds 256)
    BadBitCount,        // a bit count other than 1, 4, 8, 16, 24 or 32
    BadCompression,     // compressed, or bit fields other than the usual layouts
    PixelsOutsideBlock, // palette, colour rows or mask rows run past the end of the block
};

struct IcoEntry {
    QSize size; // as the directory declares it, 0 read as 256
    qint64 blockOffset = 0;
    qint64 blockBytes = 0;
    EntryFormat format = EntryFormat::Bmp;
    EntryFault fault = EntryFault::None;

    // BMP entries: the layout of the block, offsets from its start.
    int bitCount = 0;
    int paletteOffset = 0;
    int paletteColours = 0; // colours stored in the block
    int colourRowsOffset = 0;
    int colourRowBytes = 0;
    int maskRowsOffset = 0;
    int maskRowBytes = 0;
    int maskRowsPresent = 0; // a 32-bit entry may end before its mask; the rest counts as opaque
    bool rgb565 = false;     // 16-bit bit fields with six bits of green

    bool valid() const { return fault == EntryFault::None; }
    // Which bytes of the file the entry names: entries with the same block hold the same image.
    std::pair<qint64, qint64> block() const { return {blockOffset, blockBytes}; }
};

struct IcoDirectory {
    int type = iconType;
    int declaredCount = 0;         // the count the file declares, whatever follows it
    std::vector<IcoEntry> entries; // one per declared entry, in file order
};

// Whether the bytes begin like an icon or cursor file: a zero word, then type 1 or 2.
bool hasIconHeader(QByteArrayView file);

// The checked directory; nullopt when the bytes do not begin like an icon or cursor file.
std::optional<IcoDirectory> parseDirectory(QByteArrayView file);

// An icon file (type 1) holding the given valid entries of `file` in the given order. BMP blocks
// are rewritten in the one layout every decoder reads alike: a 40-byte header without
// compression, a full palette at 8 bits or fewer, the colour rows and a complete mask. A PNG entry
// keeps its stream's complete chunks, followed within the file even past a block declared too
// short; a stream cut short of its end chunk gets one.
QByteArray rebuild(QByteArrayView file, const std::vector<const IcoEntry*>& entries);

// What reading the file's entries may cost in memory, in bytes: each entry whose block is in
// the file the bytes a save writes of it, and each distinct valid block besides its rebuilt copy
// and two rasters of its pixels (the decoder's and the editor's), however many entries point at
// it. Counting stops once the cost passes `limit`, so that a hostile directory costs no more
// time than the limit's worth of bytes.
qint64 readCost(QByteArrayView file, const IcoDirectory& directory, qint64 limit);

// Sets the alpha of `argb` (Format_ARGB32, top row first, the entry's size) from a BMP entry's
// AND mask: 0 where the mask bit is set, 255 elsewhere.
void applyAndMask(QImage& argb, QByteArrayView file, const IcoEntry& entry);

} // namespace ico
