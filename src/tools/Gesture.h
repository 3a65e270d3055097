#pragma once

#include "model/Colour.h"
#include "tools/Block.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <variant>

// What a held button is doing in the expanded view. A press begins a gesture and its release
// ends it; a command ends a stroke or a shape drag first.
namespace gesture {

struct None {};

// The pencil or the eraser held down.
struct Stroke {
    Colour colour; // the colour of the latest move
    // The cell painted by the latest move: the next move joins on from it.
    std::optional<QPoint> lastCell;
    QRect cells; // the cells painted so far
};

// A line, box or ellipse dragged from the press at `start`, in view pixels.
struct ShapeDrag {
    QPoint start;
};

// The area selection's rubber band.
struct RubberBand {
    block::RubberBand band;
};

// A captured block dragged to a new place.
struct BlockDrag {
    block::Drag drag;
};

// A pasted block dragged into place.
struct PasteDrag {
    block::Drag drag;
};

} // namespace gesture

using Gesture = std::variant<gesture::None, gesture::Stroke, gesture::ShapeDrag,
                             gesture::RubberBand, gesture::BlockDrag, gesture::PasteDrag>;
