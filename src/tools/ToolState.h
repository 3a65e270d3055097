#pragma once

#include <QPoint>
#include <array>
#include <optional>

// The tools of the expanded view, in the layout order of their buttons: row by row, left column
// first.
enum class Tool {
    Pencil,
    Eraser,
    Line,
    FloodFill,
    FilledEllipse,
    Ellipse,
    FilledRectangle,
    Rectangle,
    Text,
    AreaSelection,
    ColourPicker,
};
inline constexpr int toolCount = 11;

// The pictures the view can show as its pointer. The handlers ask "is it the pencil?" and "is it
// the hand?" by comparing these, so the tools that share the pencil picture all answer yes.
enum class ToolCursor { Pencil, Eraser, Flood, Hand, Text, Picker, Select };

struct ToolButtonInfo {
    Tool tool;
    const char* name;
    const char* toolTip;
    QPoint topLeftTwips;
};
inline constexpr int toolButtonSideTwips = 330;
inline constexpr int markerSideTwips = 382;
inline constexpr int markerOffsetTwips = 30; // the marker sits up and left of the button

const ToolButtonInfo& toolButtonInfo(Tool tool);
// The key that chooses the tool, as a key sequence's portable text ("B", "Shift+U").
const char* toolKey(Tool tool);

// What the tool buttons show: the white face of the chosen one and the marker around it.
struct ToolButtonFaces {
    std::optional<Tool> white;
    QPoint markerTwips;
};

// The chosen tool's button: white face and the marker around it.
void highlightToolButton(ToolButtonFaces& faces, Tool tool);
