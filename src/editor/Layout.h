#pragma once

#include <QRect>
#include <QSize>

// The main window's geometry in client-area pixels. The design size is 624 x 372.
namespace layout {
inline constexpr QSize designClient{624, 372};
inline constexpr QSize minimumOuter{632, 417}; // 9480 x 6255 twips
inline constexpr int toolbarHeight = 28;
inline constexpr QRect tools{8, 32, 65, 209};
inline constexpr QRect icons{416, 32, 201, 129};
inline constexpr QRect colors{416, 168, 201, 193};
inline constexpr QRect designView{80, 40, 321, 321};
inline constexpr QRect workImage{352, 560, 32, 32}; // picReal, below a design-size window
inline constexpr int twipsPerPixel = 15;
// Pixels for a measure given in twips, rounded to the nearest.
constexpr int pixelsOfTwips(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}
} // namespace layout

// The parts of the window layout that move with its size.
struct WindowLayout {
    QSize client = layout::designClient;
    QRect icons = layout::icons;
    QRect colors = layout::colors;

    // The room the view may fill.
    QSize availableArea() const;
    // Moves the right-hand frames for a new client size.
    void arrange(QSize newClient);
    // The view's left edge: 10 pixels right of the tools frame.
    static int viewLeft() { return layout::tools.left() + layout::tools.width() + 10; }
};

struct Fit {
    int cellSize;
    QSize viewSize;
};
// The largest whole cell size at which a w x h image fits the available area (at least 1).
Fit fit(QSize image, QSize available);
