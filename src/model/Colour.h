#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

// A colour as the editor stores and compares it: 0x00BBGGRR, red in the low byte.
// Qt's QRgb is 0xAARRGGBB; every conversion between the two byte orders lives here.
class Colour {
public:
    constexpr Colour() = default;
    constexpr explicit Colour(std::uint32_t bgr) : value_(bgr & 0xFFFFFFu) {}

    static constexpr Colour fromRgb(int red, int green, int blue) {
        return Colour(std::uint32_t(clampByte(red)) | std::uint32_t(clampByte(green)) << 8 |
                      std::uint32_t(clampByte(blue)) << 16);
    }
    static constexpr Colour fromQRgb(QRgb rgb) {
        return fromRgb(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
    }
    static Colour fromQColor(const QColor& colour) {
        return fromRgb(colour.red(), colour.green(), colour.blue());
    }

    constexpr std::uint32_t value() const { return value_; }
    constexpr int red() const { return int(value_ % 256); }
    constexpr int green() const { return int(value_ / 256 % 256); }
    constexpr int blue() const { return int(value_ / 65536); }

    // The colour as an opaque pixel.
    constexpr QRgb toQRgb() const {
        return 0xFF000000u | QRgb(red()) << 16 | QRgb(green()) << 8 | QRgb(blue());
    }
    QColor toQColor() const { return QColor(red(), green(), blue()); }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    static constexpr int clampByte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
    std::uint32_t value_ = 0;
};

// Pixels have alpha; a colour has none. A pixel is transparent when its alpha is 0, whatever its
// colour bytes; the transparent colour is what the user sees behind it.
namespace pixels {
// Every transparent pixel the editor writes.
inline constexpr QRgb transparent = 0x00000000u;
// What a brush of `colour` paints: a transparent pixel for the transparent colour (which only the
// eraser and the transparent swatch hand in, chosen colours are moved off it), the colour opaque
// otherwise.
constexpr QRgb painted(Colour colour, Colour transparentColour) {
    return colour == transparentColour ? transparent : colour.toQRgb();
}
// What the picker takes from a pixel: the transparent colour where the pixel is transparent, the
// pixel's colour made opaque otherwise, however faint the pixel is.
constexpr Colour picked(QRgb pixel, Colour transparentColour) {
    return qAlpha(pixel) == 0 ? transparentColour : Colour::fromQRgb(pixel);
}
} // namespace pixels

namespace colours {
inline constexpr Colour black = Colour(0x000000);
inline constexpr Colour white = Colour(0xFFFFFF);
// The grid of the expanded view, and its alternative after a top-left pixel of that colour.
inline constexpr Colour grid = Colour(0x004040);
inline constexpr Colour alternativeGrid = Colour(0xFFC0FF);
} // namespace colours
