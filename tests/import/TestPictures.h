#pragma once

#include "AsciiPicture.h"
#include "model/Raster.h"

#include <QImage>
#include <QStringList>

// Pictures for the import tests, drawn as one letter per pixel.
namespace testpictures {
inline const Colour background = Colour::fromRgb(212, 208, 200);
inline const Colour red = Colour::fromRgb(255, 0, 0);
inline const Colour green = Colour::fromRgb(0, 255, 0);
inline const Colour blue = Colour::fromRgb(0, 0, 255);
inline const Colour yellow = Colour::fromRgb(255, 255, 0);

// '.' is a transparent pixel; an opaque pixel of the background colour reads as '.' too.
inline const ascii::Legend letters = ascii::Legend({{'.', background},
                                                    {'R', red},
                                                    {'G', green},
                                                    {'B', blue},
                                                    {'Y', yellow},
                                                    {'K', colours::black},
                                                    {'W', colours::white}})
                                         .withTransparent('.');

inline QImage picture(const QStringList& rows) {
    return ascii::picture(rows, letters);
}

inline QStringList rows(const QImage& image) {
    return ascii::text(image, letters);
}

// Red, green, blue and yellow quarters inside `rect` of a transparent `size` picture.
inline QImage quarters(QSize size, QRect rect) {
    QImage image = raster::cleared(size);
    const int midX = rect.left() + rect.width() / 2;
    const int midY = rect.top() + rect.height() / 2;
    raster::fill(image, QRect(QPoint(rect.left(), rect.top()), QPoint(midX - 1, midY - 1)), red);
    raster::fill(image, QRect(QPoint(midX, rect.top()), QPoint(rect.right(), midY - 1)), green);
    raster::fill(image, QRect(QPoint(rect.left(), midY), QPoint(midX - 1, rect.bottom())), blue);
    raster::fill(image, QRect(QPoint(midX, midY), rect.bottomRight()), yellow);
    return image;
}

// The 8 x 4 picture most cases import into a 4 x 4 slot.
inline const QStringList sample = {"RRRRGG..", "RRRRGG..", "BBBBYY..", "BBBBYY.."};

} // namespace testpictures
