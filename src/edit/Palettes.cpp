/*
 * Generates the two palette pictures in code. The first puts the 16 standard colours in a 128 by
 * 32 grid. The second is a 173 by 186 spectrum with 60 hue bands across and 30 grey bands down.
 * For each grey band, the spectrum computes the first row pixel by pixel and copies it into the
 * band's remaining rows.
 */
#include "edit/Palettes.h"

#include "model/Raster.h"

#include <cmath>
#include <vector>

namespace palettes {

const std::array<Colour, 16> standardColours = {
    Colour::fromRgb(0, 0, 0),       Colour::fromRgb(0, 0, 128),     Colour::fromRgb(0, 128, 0),
    Colour::fromRgb(0, 128, 128),   Colour::fromRgb(128, 0, 0),     Colour::fromRgb(128, 0, 128),
    Colour::fromRgb(128, 128, 0),   Colour::fromRgb(192, 192, 192), Colour::fromRgb(128, 128, 128),
    Colour::fromRgb(0, 0, 255),     Colour::fromRgb(0, 255, 0),     Colour::fromRgb(0, 255, 255),
    Colour::fromRgb(255, 0, 0),     Colour::fromRgb(255, 0, 255),   Colour::fromRgb(255, 255, 0),
    Colour::fromRgb(255, 255, 255),
};

QImage standard16() {
    QImage image = raster::filled(standardSize, colours::black);
    for (int number = 0; number < 16; ++number) {
        // Cell (c, r) is 16 pixels square: number 9 lands at column 1, row 1, covering x 16 to 31
        // and y 16 to 31.
        const int c = number % 8;
        const int r = number / 8;
        raster::fill(image, QRect(16 * c, 16 * r, 16, 16), standardColours[std::size_t(number)]);
    }
    return image;
}

namespace {
constexpr int hueBands = 60;
constexpr int greyBands = 30;
// The first row of each grey band, about 6.2 rows apart. The last band runs from row 180 to the
// bottom of the image.
constexpr int greyBandTops[greyBands] = {0,   6,   12,  18,  24,  31,  37,  43,  49,  56,
                                         62,  68,  74,  81,  87,  93,  99,  105, 112, 118,
                                         124, 130, 137, 143, 149, 155, 162, 168, 174, 180};

int roundHalfUp(double v) {
    return int(std::floor(v + 0.5));
}

// 0, 26, 51, ..., 255: the changing component in tenths of a sixth of the circle.
int step(int tenths) {
    // Example: step(3) is 255 * 3 / 10 = 76.5, which rounds half up to 77.
    return roundHalfUp(255.0 * tenths / 10);
}

// The full-saturation colour of hue band `band`, 6 degrees per band from red.
Colour hueColour(int band) {
    const int j = band % 10;
    const int up = step(j);
    const int down = step(10 - j);
    // band / 10 picks the sixth of the circle and j the position inside it. Band 15 is in sixth 1
    // with j = 5, so down = step(5) = 127.5, rounded to 128, giving (128, 255, 0).
    switch (band / 10) {
    case 0:
        return Colour::fromRgb(255, up, 0);
    case 1:
        return Colour::fromRgb(down, 255, 0);
    case 2:
        return Colour::fromRgb(0, 255, up);
    case 3:
        return Colour::fromRgb(0, down, 255);
    case 4:
        return Colour::fromRgb(up, 0, 255);
    default:
        return Colour::fromRgb(255, 0, down);
    }
}

int towardsGrey(int component, int greyBand) {
    // Moves a component the fraction greyBand / 30 of the way to 127.5. With 255 in band 15 that
    // is 255 - 127.5 * 0.5 = 191.25, rounded to 191. Band 0 keeps the full colour.
    return roundHalfUp(component + (127.5 - component) * greyBand / greyBands);
}

// Band i starts at column floor(2.92 i - 0.1): 2 or 3 columns each, yellow at 29, green at 58,
// cyan at 87, blue at 116, magenta at 145, and the last band in column 172 alone.
int hueBandTop(int band) {
    return band == 0 ? 0 : int(std::floor(2.92 * band - 0.1));
}
} // namespace

QImage spectrum() {
    QImage image(spectrumSize, QImage::Format_RGB32);
    std::vector<int> bandOfColumn(std::size_t(spectrumSize.width()));
    for (int band = 0; band < hueBands; ++band) {
        // The last band, 59, starts at column 172 and ends at the image's width. The x bound keeps
        // any band top from writing past the width.
        const int end = band + 1 < hueBands ? hueBandTop(band + 1) : spectrumSize.width();
        for (int x = hueBandTop(band); x < end && x < spectrumSize.width(); ++x)
            bandOfColumn[std::size_t(x)] = band;
    }
    for (int grey = 0; grey < greyBands; ++grey) {
        const int top = greyBandTops[grey];
        const int bottom = grey + 1 < greyBands ? greyBandTops[grey + 1] : spectrumSize.height();
        QRgb* first = reinterpret_cast<QRgb*>(image.scanLine(top));
        for (int x = 0; x < spectrumSize.width(); ++x) {
            const Colour hue = hueColour(bandOfColumn[std::size_t(x)]);
            first[x] = Colour::fromRgb(towardsGrey(hue.red(), grey), towardsGrey(hue.green(), grey),
                                       towardsGrey(hue.blue(), grey))
                           .toQRgb();
        }
        // Every row of a grey band is identical, so the finished first row is copied rather than
        // recomputed.
        for (int y = top + 1; y < bottom; ++y)
            std::copy(first, first + spectrumSize.width(),
                      reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

} // namespace palettes
