/*
 * Decodes icon directory entries into top-row-first ARGB32 QImages through FreeImage's ICO loader.
 * decodeEntries passes the file through rebuild with the chosen entries and opens the result as an
 * in-memory multi-page bitmap. It pairs page i with entries[i], and toArgb converts each page to
 * 32 bits and flips its rows. A 32-bit BMP page whose alpha is zero everywhere is redrawn through
 * applyAndMask. EntryDecoder caches results by block offset and size, so entries that share bytes
 * decode once.
 */
#include "iconfile/IcoPages.h"

#include "iconfile/FreeImageHandles.h"

#include <algorithm>
#include <cstring>

namespace ico {

namespace {

// ICO_MAKEALPHA (alpha from the AND mask for entries below 32 bits) and the bit the editor has
// always passed with it, which the ICO loader ignores.
constexpr int loadFlags = ICO_MAKEALPHA | 2;

// A 32-bit FreeImage pixel is laid out as a little-endian QRgb: rows are copied as they are.
static_assert(FI_RGBA_BLUE == 0 && FI_RGBA_GREEN == 1 && FI_RGBA_RED == 2 && FI_RGBA_ALPHA == 3);
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

using freeimage::Bitmap;
using freeimage::LockedPage;
using freeimage::Memory;
using freeimage::MultiBitmap;

// The page as 32 bits per pixel with alpha; palette transparency (PNG tRNS) becomes alpha.
Bitmap to32Bits(FIBITMAP* page) {
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(page);
    // Standard bitmaps and 16-bit-per-channel RGB or RGBA convert straight to 32 bits. Any other
    // type is first converted to a standard bitmap with scaling, and a failure at either step
    // gives a null Bitmap.
    if (type == FIT_BITMAP || type == FIT_RGB16 || type == FIT_RGBA16)
        return Bitmap(FreeImage_ConvertTo32Bits(page));
    const Bitmap standard(FreeImage_ConvertToStandardType(page, TRUE));
    return standard ? Bitmap(FreeImage_ConvertTo32Bits(standard.get())) : Bitmap();
}

QImage toArgb(FIBITMAP* page) {
    Bitmap converted;
    FIBITMAP* pixels = page;
    // Only a page that is already a 32-bit standard bitmap is read in place; `converted` owns any
    // converted copy until the rows have been copied out.
    if (FreeImage_GetImageType(page) != FIT_BITMAP || FreeImage_GetBPP(page) != 32) {
        converted = to32Bits(page);
        pixels = converted.get();
    }
    if (!pixels)
        return {};
    const int width = int(FreeImage_GetWidth(pixels));
    const int height = int(FreeImage_GetHeight(pixels));
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // FreeImage_GetBits points at the bottom row, and rows are pitch bytes apart.
    const BYTE* bottom = FreeImage_GetBits(pixels);
    const qsizetype pitch = qsizetype(FreeImage_GetPitch(pixels));
    uchar* top = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Pitch and stride can differ, so each row is copied on its own, width * 4 bytes. For a height
    // of 16, QImage row 0 takes FreeImage row 15.
    for (int y = 0; y < height; ++y) // FreeImage keeps the bottom row first
        std::memcpy(top + y * stride, bottom + (height - 1 - y) * pitch, std::size_t(width) * 4);
    return image;
}

// True for an image with no pixels, since nothing is checked.
bool alphaAllZero(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}

} // namespace

std::vector<QImage> decodeEntries(QByteArrayView file,
                                  const std::vector<const IcoEntry*>& entries) {
    // One slot per entry, null until its page decodes, so entries that fail keep their position.
    std::vector<QImage> pages(entries.size());
    if (entries.empty())
        return pages;
    // `checked` must outlive `memory` and `bitmap`, which read its bytes; it is declared first, so
    // it is destroyed last.
    QByteArray checked = rebuild(file, entries);
    const Memory memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(checked.data()), DWORD(checked.size())));
    if (!memory)
        return pages;
    const MultiBitmap bitmap(FreeImage_LoadMultiBitmapFromMemory(FIF_ICO, memory.get(), loadFlags));
    if (!bitmap)
        return pages;
    // With fewer pages than entries, the remaining entries stay null; extra pages are ignored.
    const int count = std::min(FreeImage_GetPageCount(bitmap.get()), int(entries.size()));
    for (int i = 0; i < count; ++i) {
        const LockedPage page(bitmap.get(), i);
        if (!page.get())
            continue;
        QImage image = toArgb(page.get());
        const IcoEntry& entry = *entries[std::size_t(i)];
        // A page whose size differs from the entry's recorded size is dropped and leaves a null
        // image.
        if (image.size() != entry.size)
            continue;
        // loadFlags builds alpha from the AND mask only below 32 bits, so a 32-bit BMP whose alpha
        // bytes are all zero gets its transparency from the AND mask here.
        if (entry.format == EntryFormat::Bmp && entry.bitCount == 32 && alphaAllZero(image))
            applyAndMask(image, file, entry);
        pages[std::size_t(i)] = std::move(image);
    }
    return pages;
}

QImage EntryDecoder::decode(const IcoEntry& entry) {
    // try_emplace inserts a null image only for a block not seen before. A block whose decode
    // fails stays cached as null and is not decoded again.
    const auto [at, added] = decoded_.try_emplace(entry.block());
    if (added)
        at->second = decodeEntries(file_, {&entry}).front();
    return at->second;
}

} // namespace ico
