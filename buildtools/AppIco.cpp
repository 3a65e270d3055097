// Writes the application icon as an .ico file with the editor's own writer: the 32 x 32 and the
// 16 x 16 drawing, 24-bit colour with a transparency mask.
//   glyphsmith_appico OUTPUT.ico SMALL-16.png LARGE-32.png
#include "iconfile/IcoWriter.h"
#include "model/IconDocument.h"

#include <QImage>
#include <QTextStream>

namespace {

// A colour the drawing does not use stands for its transparent pixels.
constexpr Colour key = Colour::fromRgb(255, 0, 255);

// Pixels at least half opaque keep their colour; the others become the key colour.
QImage keyed(const QString& path, int side) {
    QImage picture(path);
    if (picture.isNull() || picture.size() != QSize(side, side))
        return {};
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < side; ++x)
            out[x] = qAlpha(in[x]) >= 128 ? (in[x] | 0xFF000000u) : key.toQRgb();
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
    icowriter::IconImages images;
    images.small = keyed(QString::fromLocal8Bit(argv[2]), 16);
    images.large = keyed(QString::fromLocal8Bit(argv[3]), 32);
    if (images.small.isNull() || images.large.isNull()) {
        err << "glyphsmith_appico: the pictures must be 16 x 16 and 32 x 32 PNGs\n";
        return 1;
    }
    if (const auto error = icowriter::writeIconFile(QString::fromLocal8Bit(argv[1]), images,
                                                    IconMode::Multi, key, 24)) {
        err << "glyphsmith_appico: " << error->message() << '\n';
        return 1;
    }
    return 0;
}
