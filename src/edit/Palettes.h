#pragma once

#include "model/Colour.h"

#include <QImage>
#include <array>

namespace palettes {

// The 16 standard colours, in the order of the palette's cells (top row 0..7, bottom 8..15).
extern const std::array<Colour, 16> standardColours;

inline constexpr QSize standardSize{128, 32};
inline constexpr QSize spectrumSize{173, 186};

// pic16Color: two rows of eight 16 x 16 cells.
QImage standard16();
// picBasic: 60 hue bands across, once around the colour circle, and 30 bands down from full
// saturation towards grey.
QImage spectrum();

} // namespace palettes
