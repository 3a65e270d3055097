// A picture pasted from another program: the clipboard hands over encoded bytes (PNG, BMP, ...)
// that Qt decodes into a QImage, which paste turns into the block's pixels.

#include "FuzzChecks.h"

#include "tools/Block.h"

using namespace fuzzchecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const QImage picture = QImage::fromData(bytesOf(data, size));
    const Colour key = Colour::fromRgb(18, 52, 86);
    const QImage pixels = block::fromClipboard(picture, key);
    if (picture.isNull()) {
        require(pixels.isNull(), "pixels pasted from no picture");
        return 0;
    }
    require(pixels.size() == picture.size(), "a pasted block of another size than the picture");
    require(pixels.format() == QImage::Format_RGB32, "pasted pixels that are not Format_RGB32");
    const block::Block pasted = block::fromPixels(pixels, key);
    require(pasted.size() == picture.size() && pasted.picCBmask.size() == picture.size() &&
                pasted.picCBsprite.size() == picture.size(),
            "a block whose mask or sprite differs from its pixels");
    return 0;
}
