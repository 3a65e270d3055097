#pragma once

#include "model/Raster.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <utility>

// Pictures for the import tests, drawn as one letter per pixel.
namespace testpictures {
inline const Colour background = Colour::fromRgb(212, 208, 200);
inline const Colour red = Colour::fromRgb(255, 0, 0);
inline const Colour green = Colour::fromRgb(0, 255, 0);
inline const Colour blue = Colour::fromRgb(0, 0, 255);
inline const Colour yellow = Colour::fromRgb(255, 255, 0);

inline const QList<std::pair<QChar, Colour>> letters = {
    {'.', background},     {'R', red},           {'G', green}, {'B', blue}, {'Y', yellow},
    {'K', colours::black}, {'W', colours::white}};

inline QImage picture(const QStringList& rows) {
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (const auto& [letter, colour] : letters)
                if (rows[y][x] == letter)
                    raster::set(image, x, y, colour);
    return image;
}

inline QStringList rows(const QImage& image) {
    QStringList result;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            QChar found = '?';
            for (const auto& [letter, colour] : letters)
                if (raster::at(image, x, y) == colour)
                    found = letter;
            row.append(found);
        }
        result.append(row);
    }
    return result;
}

// Red, green, blue and yellow quarters inside `rect` of a `size` picture of background.
inline QImage quarters(QSize size, QRect rect) {
    QImage image = raster::filled(size, background);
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
