// A picture pasted from another program: the clipboard hands over encoded bytes (PNG, BMP, ...)
// that paste reads as Open reads a file's bytes, and turns into the block's pixels.

#include "FuzzChecks.h"

#include "iconfile/PictureLoader.h"
#include "tools/Block.h"

#include <climits>

using namespace fuzzchecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const Colour key = Colour::fromRgb(18, 52, 86);
    const auto loaded = loadPictureBytes(bytesOf(data, size), QString(), key);
    // Any shape within the reader's budget: 8 x 3,000,000 is as good as 4096 x 4096.
    requireResult(loaded, QSize(INT_MAX, INT_MAX));
    const QImage* pixels = std::get_if<QImage>(&loaded);
    if (pixels == nullptr)
        return 0;
    require(qint64(pixels->width()) * pixels->height() <= largestPicturePixels,
            "a pasted picture past the reader's budget");
    const block::Block pasted = block::fromPixels(*pixels, key);
    require(pasted.size() == pixels->size() && pasted.picCBmask.size() == pixels->size() &&
                pasted.picCBsprite.size() == pixels->size(),
            "a block whose mask or sprite differs from its pixels");
    return 0;
}
