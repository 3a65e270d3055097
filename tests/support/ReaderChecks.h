#pragma once

// What the icon reader's tests share: the transparent colour they read with, fixture pictures, the
// slot a picture should become, a pixel comparison that says where images differ, and files in a
// temporary folder.

#include "IcoFixture.h"
#include "TempFiles.h"

#include "iconfile/IconFileReader.h"
#include "model/Colour.h"
#include "model/Raster.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

namespace readerchecks {

// Not a colour of any fixture picture, so a slot pixel of this colour was left transparent.
inline constexpr Colour transparentKey = Colour::fromRgb(18, 52, 86);
inline const QRgb key = transparentKey.toQRgb();

inline const QImage twoColours = fixture::picture({
    "KKKKKKKKKKKKKKKK",
    "K..............K",
    "K.WWWWWWWWWWWW.K",
    "K.W..........W.K",
    "K.W.KKKKKKKK.W.K",
    "K.W.K......K.W.K",
    "K.W.K.WWWW.K.W.K",
    "K.W.K.W..W.K.W.K",
    "K.W.K.W..W.K.W.K",
    "K.W.K.WWWW.K.W.K",
    "K.W.K......K.W.K",
    "K.W.KKKKKKKK.W.K",
    "K.W..........W.K",
    "K.WWWWWWWWWWWW.K",
    "K..............K",
    "KKKKKKKKKKKKKKK.",
});

inline const QImage colourful = fixture::picture({
    "RRRRGGGGBBBBYYYY",
    "R..RG..GB..BY..Y",
    "R..RG..GB..BY..Y",
    "RRRRGGGGBBBBYYYY",
    "CCCCMMMMWWWWKKKK",
    "C..CM..MW..WK..K",
    "C..CM..MW..WK..K",
    "CCCCMMMMWWWWKKKK",
    "................",
    ".RGBYCMWK.......",
    "..RGBYCMWK......",
    "...RGBYCMWK.....",
    "....RGBYCMWK....",
    ".....RGBYCMWK...",
    "......RGBYCMWK..",
    "K.............R.",
});

// The picture as a slot shows it: transparent pixels in the key colour, the others opaque.
inline QImage flattened(const QImage& original) {
    const QImage picture = original.convertToFormat(QImage::Format_ARGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            to[x] = qAlpha(from[x]) == 0 ? key : from[x] | 0xFF000000u;
    }
    return flat;
}

// Empty when no pixel of the two images, both converted to `format`, `differs`; else the size
// or the first pixel that does, its alpha shown when `format` has one.
template <typename Differs>
QString firstDifference(const QImage& actual, const QImage& expected, QImage::Format format,
                        Differs differs) {
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = actual.convertToFormat(format);
    const QImage e = expected.convertToFormat(format);
    const bool alpha = a.hasAlphaChannel();
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineE = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (differs(lineA[x], lineE[x]))
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(alpha ? lineA[x] : lineA[x] & 0xFFFFFF, alpha ? 8 : 6, 16, QChar('0'))
                    .arg(alpha ? lineE[x] : lineE[x] & 0xFFFFFF, alpha ? 8 : 6, 16, QChar('0'));
    }
    return {};
}

// Empty when the images agree within `tolerance` per channel, else where they first differ.
inline QString difference(const QImage& actual, const QImage& expected, int tolerance = 0) {
    return firstDifference(actual, expected, QImage::Format_RGB32, [tolerance](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) > tolerance ||
               std::abs(qGreen(p) - qGreen(q)) > tolerance ||
               std::abs(qBlue(p) - qBlue(q)) > tolerance;
    });
}

// The slot's image as the editor shows it, over the key colour; null when the file gave the slot
// no image.
inline QImage shown(const IconFileContents& contents, SlotKind kind) {
    const QImage image = contents.slotImage(kind);
    return image.isNull() ? image : raster::composedOver(image, transparentKey);
}

inline fixture::Entry bmp(const QImage& image, int bits = 32) {
    fixture::Entry entry;
    entry.image = image;
    entry.bits = bits;
    return entry;
}
inline fixture::Entry png(const QImage& image) {
    fixture::Entry entry = bmp(image);
    entry.encoding = fixture::Encoding::Png;
    return entry;
}
inline fixture::Entry solidEntry(QSize size, QRgb colour = qRgb(255, 0, 0)) {
    return bmp(fixture::solid(size, colour), 24);
}

inline QRgb pixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Files written for one test program, deleted with it.
using ::TempFiles;

} // namespace readerchecks

#define COMPARE_IMAGES(actual, expected)                                                           \
    do {                                                                                           \
        const QString diff = readerchecks::difference(actual, expected);                           \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (false)
