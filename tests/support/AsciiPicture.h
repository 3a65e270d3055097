#pragma once

#include "model/Raster.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <utility>

// Rasters drawn as text for tests, one character per pixel, so a test shows the pixels it means.
namespace ascii {

// Which character stands for which colour. Both ways the first matching pair wins.
struct Legend {
    Legend() = default;
    Legend(QList<std::pair<QChar, Colour>> letters, std::optional<Colour> drawnForUnknown = {},
           QChar readForUnknown = '?')
        : pairs(std::move(letters)), unknownColour(drawnForUnknown), unknownChar(readForUnknown) {}

    QList<std::pair<QChar, Colour>> pairs;
    // Drawn for a character not in the legend; without it such a character is a fixture error.
    std::optional<Colour> unknownColour;
    // Read for a colour not in the legend.
    QChar unknownChar = '?';
    // The character of a transparent pixel (alpha 0), both ways, ahead of the pairs.
    std::optional<QChar> transparent;

    Legend withTransparent(QChar c) const {
        Legend legend = *this;
        legend.transparent = c;
        return legend;
    }
};

// A raster of the rows, all of the first row's width: Format_ARGB32 with the legend's transparent
// character transparent and every other pixel opaque, or, for a legend without one, Format_RGB32
// (the format of a picture without alpha).
inline QImage picture(const QStringList& rows, const Legend& legend) {
    QImage image(int(rows.front().size()), int(rows.size()),
                 legend.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto pair = std::find_if(legend.pairs.begin(), legend.pairs.end(),
                                           [&](const auto& p) { return p.first == rows[y][x]; });
            if (legend.transparent && rows[y][x] == *legend.transparent)
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = pixels::transparent;
            else if (pair != legend.pairs.end())
                raster::set(image, x, y, pair->second);
            else if (legend.unknownColour)
                raster::set(image, x, y, *legend.unknownColour);
            else
                qFatal("character not in the picture's legend");
        }
    }
    return image;
}

// The pixels of `area` (the whole image when null) as rows of characters; alpha is left out, but
// for the legend's transparent character.
inline QStringList text(const QImage& image, const Legend& legend, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    QStringList rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (legend.transparent && qAlpha(raster::pixelAt(image, x, y)) == 0) {
                row += *legend.transparent;
                continue;
            }
            const Colour c = raster::at(image, x, y);
            const auto pair = std::find_if(legend.pairs.begin(), legend.pairs.end(),
                                           [&](const auto& p) { return p.second == c; });
            row += pair != legend.pairs.end() ? pair->first : legend.unknownChar;
        }
        rows << row;
    }
    return rows;
}

} // namespace ascii
