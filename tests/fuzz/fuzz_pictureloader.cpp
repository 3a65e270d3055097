// Pictures as Open and --convert load them when they are not icon files: PNG, BMP, GIF, JPEG and
// the other formats Qt reads, cursors, icons and metafiles found by their content, all through
// the loader's size guard.

#include "FuzzChecks.h"

#include "iconfile/PictureLoader.h"

using namespace fuzzchecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    // The first byte picks the name the bytes arrive under, so each format's own path (and the
    // one that goes by content alone) is tried.
    static const char* const suffixes[] = {"", "png", "bmp", "gif", "jpg", "cur", "ico", "wmf"};
    const QString suffix =
        size == 0 ? QString() : QString::fromLatin1(suffixes[data[0] % std::size(suffixes)]);
    const QByteArray bytes = size == 0 ? QByteArray() : bytesOf(data + 1, size - 1);
    const auto loaded = loadPictureBytes(bytes, suffix, Colour::fromRgb(18, 52, 86));
    requireResult(loaded, QSize(int(largestPicturePixels), int(largestPicturePixels)));
    if (const QImage* picture = std::get_if<QImage>(&loaded))
        require(qint64(picture->width()) * picture->height() <= largestPicturePixels,
                "a picture beyond the size guard");
    return 0;
}
