// Writes the application icon as an .ico file with the editor's own writer: the 32 x 32 and the
// 16 x 16 drawing, 24-bit colour with a transparency mask.
//   glyphsmith_appico OUTPUT.ico SMALL-16.png LARGE-32.png
#include "iconfile/IcoWriter.h"
#include "model/IconDocument.h"

#include <QImage>
#include <QTextStream>

namespace {

// Pixels at least half opaque keep their colour, opaque; the others become transparent.
QImage twoLevelAlpha(const QString& path, int side) {
    QImage picture(path);
    if (picture.isNull() || picture.size() != QSize(side, side))
        return {};
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < side; ++x)
            out[x] = qAlpha(in[x]) >= 128 ? (in[x] | 0xFF000000u) : 0u;
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QTextStream err(stderr);
    if (argc != 4) {
        err << "usage: glyphsmith_appico OUTPUT.ico SMALL-16.png LARGE-32.png\n";
        return 1;
    }
    const IconImages images =
        IconImages::ofSlots(twoLevelAlpha(QString::fromLocal8Bit(argv[2]), 16),
                            twoLevelAlpha(QString::fromLocal8Bit(argv[3]), 32), QImage());
    if (images.slot(SlotKind::Small).image.isNull() ||
        images.slot(SlotKind::Large).image.isNull()) {
        err << "glyphsmith_appico: the pictures must be 16 x 16 and 32 x 32 PNGs\n";
        return 1;
    }
    if (const auto error = icowriter::writeIconFile(QString::fromLocal8Bit(argv[1]), images,
                                                    IconMode::Multi, 24)) {
        err << "glyphsmith_appico: " << error->message() << '\n';
        return 1;
    }
    return 0;
}
