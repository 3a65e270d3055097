/*
 * Describes the expanded view's tool buttons: a table giving each tool's button name, tooltip and
 * top-left corner in twips (two columns, six rows), the key that chooses each tool, and the state
 * that marks the chosen button. Lookups index the table by the tool's enum value, so its rows must
 * follow the order of Tool.
 */
#include "tools/ToolState.h"

namespace {
constexpr int leftColumn = 120;
constexpr int rightColumn = 550;
constexpr int rows[] = {285, 690, 1095, 1500, 1905, 2310};

// Row i must describe Tool value i, because toolButtonInfo indexes by std::size_t(tool); a tool
// added or moved in the enum needs its row moved here too. The sixth row holds only the picker.
constexpr std::array<ToolButtonInfo, toolCount> buttons{{
    {Tool::Pencil, "cmdPaint", "Draw", {leftColumn, rows[0]}},
    {Tool::Eraser, "cmdErase", "Erase", {rightColumn, rows[0]}},
    {Tool::Line, "cmdLine", "Line", {leftColumn, rows[1]}},
    {Tool::FloodFill, "cmdFlood", "Flood", {rightColumn, rows[1]}},
    {Tool::FilledEllipse, "cmdFillCircleDraw", "Filled Ellipse", {leftColumn, rows[2]}},
    {Tool::Ellipse, "cmdCircleDraw", "Ellipse", {rightColumn, rows[2]}},
    {Tool::FilledRectangle, "cmdFillBox", "Filled Rectangle", {leftColumn, rows[3]}},
    {Tool::Rectangle, "cmdRect", "Rectangle", {rightColumn, rows[3]}},
    {Tool::Text, "cmdText", "Text", {leftColumn, rows[4]}},
    {Tool::AreaSelection, "cmdRegion", "Area Selection", {rightColumn, rows[4]}},
    {Tool::ColourPicker, "cmdPicker", "Color Picker", {leftColumn, rows[5]}},
}};
} // namespace

const ToolButtonInfo& toolButtonInfo(Tool tool) {
    return buttons[std::size_t(tool)];
}

const char* toolKey(Tool tool) {
    switch (tool) {
    case Tool::Pencil:
        return "B";
    case Tool::Eraser:
        return "E";
    case Tool::Line:
        return "L";
    case Tool::FloodFill:
        return "G";
    case Tool::FilledEllipse:
        return "Shift+O";
    case Tool::Ellipse:
        return "O";
    case Tool::FilledRectangle:
        return "Shift+U";
    case Tool::Rectangle:
        return "U";
    case Tool::Text:
        return "T";
    case Tool::AreaSelection:
        return "M";
    // ColourPicker leaves the switch for the return below, which also answers for any value
    // outside the enum.
    case Tool::ColourPicker:
        break;
    }
    return "I";
}

void highlightToolButton(ToolButtonFaces& faces, Tool tool) {
    faces.white = tool;
    // The marker's corner is the button's corner moved markerOffsetTwips up and left: the Line
    // button at (120, 690) puts the marker at (90, 660).
    faces.markerTwips =
        toolButtonInfo(tool).topLeftTwips - QPoint(markerOffsetTwips, markerOffsetTwips);
}
