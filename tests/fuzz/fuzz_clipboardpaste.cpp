// A picture pasted from another program: the clipboard hands over encoded bytes (PNG, BMP, ...)
// that paste reads as Open reads a file's bytes, and turns into the block's pixels.

#include "FuzzChecks.h"

#include "iconfile/PictureLoader.h"
#include "model/Raster.h"
#include "tools/Block.h"

#include <climits>

using namespace fuzzchecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const Colour key = Colour::fromRgb(18, 52, 86);
    const auto loaded = loadPictureBytes(bytesOf(data, size), QString(), key);
    // Any shape within the reader's budget: 8 x 3,000,000 is as good as 4096 x 4096.
    requireResult(loaded, QSize(INT_MAX, INT_MAX));
    const QImage* picture = std::get_if<QImage>(&loaded);
    if (picture == nullptr)
        return 0;
    require(qint64(picture->width()) * picture->height() <= largestPicturePixels,
            "a pasted picture past the reader's budget");
    const QImage pixels = raster::keyedToAlpha(*picture, key);
    require(pixels.size() == picture->size(), "a pasted block of another size than the picture");
    require(pixels.format() == QImage::Format_ARGB32, "pasted pixels that are not Format_ARGB32");
    const block::Block pasted = block::fromPixels(pixels);
    require(pasted.size() == picture->size(), "a block of another size than its pixels");
    return 0;
}
