#include "edit/TextDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
constexpr double screenDotsPerInch = 96.0;
constexpr double pointsPerInch = 72.0;
// A mask pixel at least this opaque is a text pixel; anything fainter is not drawn at all.
constexpr int coveredAlpha = 128;
} // namespace

QFont atScreenResolution(const QFont& font) {
    if (font.pixelSize() > 0)
        return font;
    QFont pixels = font;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 0.0;
    pixels.setPixelSize(std::max(1, qRound(points * screenDotsPerInch / pointsPerInch)));
    return pixels;
}

QPoint textTopLeftForCell(QPoint cell) {
    return cell - QPoint(1, 2);
}

QRect drawTextLine(QImage& image, QPoint topLeft, const QString& text, const QFont& font,
                   Colour colour) {
    if (text.isEmpty() || image.isNull())
        return {};
    QFont face = atScreenResolution(font);
    face.setStyleStrategy(QFont::StyleStrategy(face.styleStrategy() | QFont::NoAntialias));

    // The text is drawn as a mask over the whole image first: the image's edges clip it, glyphs
    // that reach past the line box (italic overhangs) are kept, and the mask is then written in
    // the one colour whatever the font engine did at the glyphs' edges.
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(face);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(face, &mask);
        painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    }

    const QRgb ink = colour.toQRgb();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        bool rowCovered = false;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(from[x]) < coveredAlpha)
                continue;
            to[x] = ink;
            left = std::min(left, x);
            right = std::max(right, x);
            rowCovered = true;
        }
        if (rowCovered) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
