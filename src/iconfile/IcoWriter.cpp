/*
 * Turns an icon's slot images, plus the entries kept from a read file in AllSizes mode, into the
 * bytes of an .ico file. encodeIcon checks the images, prepares each saved slot as colour and mask
 * rasters, and appends kept entries smallest first. serialise then lays out the directory, the
 * records and the blocks, with every offset computed beforehand. writeIconFile repeats the check
 * so that a rejection comes back as an error, then writes the bytes through
 * iconfile::writeFileBytes. entryOf builds one kept entry from an image: PNG at 256x256, a 32-bit
 * BMP block otherwise.
 */
#include "iconfile/IcoWriter.h"

#include "iconfile/IcoRecords.h"

#include <QBuffer>
#include <algorithm>

namespace icowriter {

namespace {

constexpr QRgb rgbBits = 0x00FFFFFF;

// A mask pixel marks transparency when all three colour bytes are 0xFF, whatever its alpha byte;
// prepareImage writes 0xFFFFFFFF there.
bool isTransparentInMask(QRgb maskPixel) {
    return (maskPixel & rgbBits) == rgbBits;
}

// Colour rows then mask rows, both bottom row first, appended to `out`. The rows are appended as
// zeros first, so row padding, transparent pixels and clear mask bits need no writes.
void appendRows(QByteArray& out, const PreparedImage& image, int bitCount) {
    const int width = image.colour.width();
    const int height = image.colour.height();
    // 24 bits give 3 bytes per pixel; 32 bits give 4, the fourth being alpha.
    const int bytesPerPixel = bitCount / 8;
    const int colourRowBytes = icorecords::PaddedRowBytes(width * bitCount);
    const int maskRowBytes = icorecords::PaddedRowBytes(width);
    const qsizetype start = out.size();
    // For 32x32 at 32 bits this is 32 * (128 + 4) = 4224 bytes.
    out.append(qsizetype(height) * (colourRowBytes + maskRowBytes), '\0');
    // The pointers are taken after the append, because the append may reallocate `out`.
    auto* colourRow = reinterpret_cast<uchar*>(out.data()) + start;
    uchar* maskRow = colourRow + qsizetype(height) * colourRowBytes;

    // Image row height - 1 fills the first colour row and the first mask row.
    for (int y = height - 1; y >= 0; --y) {
        const auto* colour = reinterpret_cast<const QRgb*>(image.colour.constScanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(image.mask.constScanLine(y));
        uchar* pixel = colourRow;
        for (int x = 0; x < width; ++x, pixel += bytesPerPixel) {
            if (isTransparentInMask(mask[x])) {
                // Bit 7 of each mask byte is the leftmost pixel: x = 10 sets 0x20 in byte 1.
                maskRow[x >> 3] |= uchar(0x80 >> (x & 7));
                // The colour bytes of a transparent pixel stay zero.
                continue;
            }
            const QRgb rgb = colour[x];
            // Stored as blue, green, red, then alpha for 32 bits.
            pixel[0] = uchar(qBlue(rgb));
            pixel[1] = uchar(qGreen(rgb));
            pixel[2] = uchar(qRed(rgb));
            if (bytesPerPixel == 4)
                pixel[3] = uchar(qAlpha(rgb));
        }
        colourRow += colourRowBytes;
        maskRow += maskRowBytes;
    }
}

// One image of the file: a slot prepared for the serialiser, or a kept entry as it was read.
struct FilePart {
    PreparedImage image;
    int bitCount = 24;
    // When set, serialise copies this block as it is and ignores `image` and `bitCount`.
    const KeptEntry* kept = nullptr;
};

// The kept record's fields are reused: sides of 256 become 0 through & 0xFF, and bytesInBlock is
// the kept block's length. serialise places blockOffset.
icorecords::IconDirectoryEntry keptRecord(const KeptEntry& kept) {
    icorecords::IconDirectoryEntry entry;
    entry.width = std::uint8_t(kept.width & 0xFF);
    entry.height = std::uint8_t(kept.height & 0xFF);
    entry.colourCount = kept.colourCount;
    entry.reserved = kept.reserved;
    entry.planes = kept.planes;
    entry.bitCount = kept.bitCount;
    entry.bytesInBlock = std::uint32_t(kept.block.size());
    return entry;
}

QByteArray serialise(const std::vector<FilePart>& parts) {
    std::vector<icorecords::ImageHeaders> headers;
    // Blocks start after the 6-byte directory and 16 bytes per record: with 3 images, the first
    // block is at 54.
    std::uint32_t offset = std::uint32_t(icorecords::IconDirectory::byteSize +
                                         parts.size() * icorecords::IconDirectoryEntry::byteSize);
    for (const FilePart& part : parts) {
        icorecords::ImageHeaders partHeaders;
        if (part.kept)
            partHeaders.entry = keptRecord(*part.kept);
        else
            partHeaders = icorecords::SetHeaderImage(part.image.colour.width(),
                                                     part.image.colour.height(), part.bitCount);
        partHeaders.entry.blockOffset = offset;
        // The offset adds up each block's length, so it ends at the file's total size, which
        // reserve uses.
        offset += partHeaders.entry.bytesInBlock;
        headers.push_back(partHeaders);
    }

    QByteArray out;
    out.reserve(qsizetype(offset));
    icorecords::IconDirectory directory;
    // The count is cut to 16 bits; checkIconImages holds the AllSizes count to 65535, and the
    // other modes save at most three images.
    directory.imageCount = std::uint16_t(parts.size());
    directory.appendTo(out);
    for (const icorecords::ImageHeaders& partHeaders : headers)
        partHeaders.entry.appendTo(out);
    // Blocks are appended in record order, so each one lands at the offset its record names.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].kept) {
            out.append(parts[i].kept->block);
            continue;
        }
        headers[i].info.appendTo(out);
        // The bit count comes from the header just written, so the rows match what the header
        // declares.
        appendRows(out, parts[i].image, headers[i].info.biBitCount);
    }
    return out;
}

bool sideInRange(int side) {
    return side >= 1 && side <= 256;
}

// Every kind but Small maps to 32x32; fits asks this only for Small and Large.
QSize fixedSize(SlotKind kind) {
    return kind == SlotKind::Small ? QSize(16, 16) : QSize(32, 32);
}

// Kept entries by size, smallest first; entries of one size in the order the file held them.
std::vector<const KeptEntry*> keptBySize(const std::vector<KeptEntry>& kept) {
    std::vector<const KeptEntry*> sorted;
    for (const KeptEntry& entry : kept)
        sorted.push_back(&entry);
    // Ordered by area, then by width. 16x32 (area 512, width 16) comes before 32x16 (area 512,
    // width 32), and stable_sort keeps file order for equal pairs.
    std::stable_sort(sorted.begin(), sorted.end(), [](const KeptEntry* a, const KeptEntry* b) {
        return std::pair(a->width * a->height, a->width) <
               std::pair(b->width * b->height, b->width);
    });
    return sorted;
}

} // namespace

std::vector<SlotKind> savedSlots(const IconImages& images, IconMode iconMode) {
    switch (iconMode) {
    case IconMode::LargeOnly:
        return {SlotKind::Large};
    case IconMode::SmallOnly:
        return {SlotKind::Small};
    case IconMode::Multi:
        return {SlotKind::Large, SlotKind::Small};
    case IconMode::AnySize:
        return {SlotKind::Custom};
    // Only slots that hold a drawing, in Large, Small, Custom order; when none is drawn the list
    // is empty.
    case IconMode::AllSizes: {
        std::vector<SlotKind> kinds;
        for (SlotKind kind : {SlotKind::Large, SlotKind::Small, SlotKind::Custom})
            if (images.slot(kind).drawn)
                kinds.push_back(kind);
        return kinds;
    }
    // A value outside the five modes saves nothing.
    default:
        return {};
    }
}

bool savesKept(IconMode iconMode) {
    return iconMode == IconMode::AllSizes;
}

// Drawn slots that the mode does not save, in Small, Large, Custom order, then every kept entry
// unless the mode saves kept entries.
std::vector<QSize> imagesLeftOut(const IconImages& images, IconMode iconMode) {
    std::vector<QSize> sizes;
    const std::vector<SlotKind> saved = savedSlots(images, iconMode);
    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
        if (images.slot(kind).drawn && std::find(saved.begin(), saved.end(), kind) == saved.end())
            sizes.push_back(images.slot(kind).image.size());
    if (!savesKept(iconMode))
        for (const KeptEntry& kept : images.kept)
            sizes.emplace_back(kept.width, kept.height);
    return sizes;
}

// The mask is white where alpha is 0 and opaque black elsewhere. Colour pixels under a white mask
// are zeroed, and all others keep their ARGB value, partial alpha included.
PreparedImage prepareImage(const QImage& slot) {
    const QImage argb = slot.convertToFormat(QImage::Format_ARGB32);
    // The RGB32 mask starts unset; the loop writes every one of its pixels.
    PreparedImage prepared{argb, QImage(argb.size(), QImage::Format_RGB32)};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* colour = reinterpret_cast<QRgb*>(prepared.colour.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(prepared.mask.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const bool clear = qAlpha(from[x]) == 0;
            mask[x] = clear ? 0xFFFFFFFFu : 0xFF000000u;
            if (clear)
                colour[x] = 0;
        }
    }
    return prepared;
}

// The block holds only the image data; keptRecord builds the directory record from the width,
// height and bit count set here.
KeptEntry entryOf(const QImage& image) {
    KeptEntry entry;
    entry.width = image.width();
    entry.height = image.height();
    entry.bitCount = 32;
    entry.depth = 32;
    if (image.size() == QSize(256, 256)) {
        entry.png = true;
        QBuffer buffer(&entry.block);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        return entry;
    }
    // Only the info header goes into the block; the directory entry from SetHeaderImage is not
    // used.
    const icorecords::ImageHeaders headers =
        icorecords::SetHeaderImage(image.width(), image.height(), 32);
    headers.info.appendTo(entry.block);
    appendRows(entry.block, prepareImage(image), 32);
    return entry;
}

std::optional<AppError> checkIconImages(const IconImages& images, IconMode iconMode,
                                        int customBits) {
    // Small and Large must be exactly 16x16 and 32x32. Custom may have any side from 1 to 256, and
    // only when customBits is 24 or 32.
    const auto fits = [&](SlotKind kind) {
        const QImage& image = images.slot(kind).image;
        if (kind != SlotKind::Custom)
            return image.size() == fixedSize(kind);
        return sideInRange(image.width()) && sideInRange(image.height()) &&
               (customBits == 24 || customBits == 32);
    };
    const std::vector<SlotKind> kinds = savedSlots(images, iconMode);
    // AllSizes with no drawn slot and no kept entry would write an empty icon, so it is rejected.
    if (iconMode == IconMode::AllSizes && kinds.empty() && images.kept.empty())
        return errors::make(errors::invalidArgument);
    constexpr std::size_t mostImages = 65535; // the directory's count is 16 bits
    if (savesKept(iconMode) && kinds.size() + images.kept.size() > mostImages)
        return AppError{errors::invalidArgument,
                        QStringLiteral("An icon file holds at most %1 images").arg(mostImages)};
    // all_of holds for an empty list, so a mode outside the five passes with nothing to save.
    if (std::all_of(kinds.begin(), kinds.end(), fits))
        return std::nullopt;
    return errors::make(errors::invalidArgument);
}

QByteArray encodeIcon(const IconImages& images, IconMode iconMode, int customBits) {
    // A rejection gives empty bytes here; writeIconFile reports it as an error instead.
    if (checkIconImages(images, iconMode, customBits))
        return {};
    std::vector<FilePart> parts;
    for (SlotKind kind : savedSlots(images, iconMode)) {
        const QImage& image = images.slot(kind).image;
        // Partly transparent pixels need the alpha bytes of a 32-bit image.
        const int plainBits = kind == SlotKind::Custom ? customBits : 24;
        // A slot for which hasPartialAlpha holds saves at 32 bits; otherwise Small and Large save
        // at 24 and Custom at customBits.
        parts.push_back({prepareImage(image), hasPartialAlpha(image) ? 32 : plainBits});
    }
    if (savesKept(iconMode))
        for (const KeptEntry* kept : keptBySize(images.kept))
            parts.push_back({{}, 0, kept});
    // Empty only when the mode saves nothing.
    if (parts.empty())
        return {};
    return serialise(parts);
}

std::optional<AppError> writeIconFile(const QString& path, const IconImages& images,
                                      IconMode iconMode, int customBits, iconfile::Flush flush) {
    if (std::optional<AppError> error = checkIconImages(images, iconMode, customBits))
        return error;
    const QByteArray bytes = encodeIcon(images, iconMode, customBits);
    // Empty bytes mean there is nothing to save, so no file is written and no error is returned.
    if (bytes.isEmpty())
        return std::nullopt;
    return iconfile::writeFileBytes(path, bytes, iconfile::systemFileSystem(), flush);
}

QString writeFailureMessage(const QString& path, const AppError& error) {
    // The number fills %1, then the two-argument arg fills %2 with the description and %3 with the
    // path.
    return QStringLiteral("WriteDataToFile %1 %2: %3")
        .arg(error.number)
        .arg(error.description, path);
}

} // namespace icowriter
