// A picture pasted from another program: the clipboard hands over encoded bytes (PNG, BMP, ...)
// that Qt decodes into a QImage, which paste turns into the block's pixels.

#include "FuzzChecks.h"

#include "tools/Block.h"

using namespace fuzzchecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const QImage picture = QImage::fromData(bytesOf(data, size));
    const QImage pixels = block::fromClipboard(picture);
    if (picture.isNull()) {
        require(pixels.isNull(), "pixels pasted from no picture");
        return 0;
    }
    require(pixels.size() == picture.size(), "a pasted block of another size than the picture");
    require(pixels.format() == QImage::Format_ARGB32, "pasted pixels that are not Format_ARGB32");
    const block::Block pasted = block::fromPixels(pixels);
    require(pasted.size() == picture.size(), "a block of another size than its pixels");
    return 0;
}
