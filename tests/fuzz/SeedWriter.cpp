// Writes the fuzz targets' seed corpora from the test fixtures: `fuzz_seeds DIR` fills
// DIR/<target>/ with small files, each a sound input of the kind the target reads. The seeds in
// tests/fuzz/corpus/ were written by it.

#include "ReaderChecks.h"
#include "WmfFixture.h"

#include "iconfile/IcoDirectory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace readerchecks;

namespace {

// Saves picture in format into bytes through an in-memory QBuffer. If Qt has no writer for the
// format or the save fails, qFatal ends the run, so no seed is ever written empty.
QByteArray encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        qFatal("fuzz_seeds: Qt cannot write %s here", format);
    return bytes;
}

// A 2 x 2 GIF with a four-colour table: Qt reads GIF but cannot write it.
QByteArray smallGif() {
    return QByteArray::fromHex("474946383961020002008100"
                               "ff0000"
                               "00ff00"
                               "0000ff"
                               "ffffff"
                               "21f90401000003002c00000000020002000002"
                               "03048a0500"
                               "3b");
}

// The picture loader's target takes its first byte as the name's suffix, in this order.
QByteArray named(char suffixIndex, const QByteArray& bytes) {
    // main passes 1 to 7 for the seeds named by format, and 0 for the seeds to be recognised by
    // content, as in png-by-content and metafile-by-content.
    return QByteArray(1, suffixIndex) + bytes;
}

// Writes bytes to name in folder, replacing any file already there. A failed open or a short write
// is reported on stderr and returns false.
bool write(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Exactly one argument is taken, the root folder. A wrong count exits with 2, a failed write
    // with 1 and success with 0.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // One subfolder per target, named as the folders the seeds are written into below.
    for (const char* target : {"iconreader", "pictureloader", "metafile", "clipboardpaste"})
        root.mkpath(QLatin1String(target));

    // An 8 × 8 corner of colourful keeps the cursor seed and the encoded seeds small.
    const QImage tiny = colourful.copy(0, 0, 8, 8);
    // The numbers given to bmp match the bit depths in the seed names, such as 32 and 1 for
    // icon-32bit-and-1bit.
    const QByteArray icon = fixture::iconFile({bmp(colourful, 32), bmp(twoColours, 1)});
    const QByteArray cursor = fixture::iconFile({bmp(tiny, 24)}, ico::cursorType);
    const QByteArray pngIcon = fixture::iconFile({png(twoColours), bmp(colourful, 8)});
    const QByteArray paletted = fixture::iconFile({bmp(colourful, 4)});
    const QByteArray metafile = wmffixture::rectangleAndEllipse().standard();
    const QByteArray placeable =
        wmffixture::rectangleAndEllipse().placeable(QRect(0, 0, 64, 32), 96);
    const QByteArray logo = wmffixture::logo().standard();
    const QByteArray pngAlpha = encoded(tiny, "png");
    // BMP and JPEG are written from a Format_RGB32 copy, while the PNG keeps tiny's own format for
    // the png-with-alpha seed.
    const QByteArray bmpFile = encoded(tiny.convertToFormat(QImage::Format_RGB32), "bmp");
    const QByteArray jpeg = encoded(tiny.convertToFormat(QImage::Format_RGB32), "jpg");

    const QDir icons(root.filePath("iconreader"));
    const QDir pictures(root.filePath("pictureloader"));
    const QDir metafiles(root.filePath("metafile"));
    const QDir pastes(root.filePath("clipboardpaste"));
    // The writes are joined with &&, so the first failure skips the rest and main returns 1.
    const bool written =
        write(icons, "icon-32bit-and-1bit", icon) && write(icons, "cursor-24bit", cursor) &&
        write(icons, "icon-png-and-8bit", pngIcon) && write(icons, "icon-4bit", paletted) &&
        write(pictures, "png-by-content", named(0, pngAlpha)) &&
        write(pictures, "png", named(1, pngAlpha)) && write(pictures, "bmp", named(2, bmpFile)) &&
        write(pictures, "gif", named(3, smallGif())) && write(pictures, "jpeg", named(4, jpeg)) &&
        write(pictures, "cursor", named(5, cursor)) && write(pictures, "icon", named(6, icon)) &&
        write(pictures, "metafile", named(7, placeable)) &&
        write(pictures, "metafile-by-content", named(0, metafile)) &&
        write(metafiles, "standard", metafile) && write(metafiles, "placeable", placeable) &&
        write(metafiles, "logo", logo) && write(pastes, "png-with-alpha", pngAlpha) &&
        write(pastes, "bmp", bmpFile) && write(pastes, "gif", smallGif()) &&
        write(pastes, "jpeg", jpeg);
    return written ? 0 : 1;
}
