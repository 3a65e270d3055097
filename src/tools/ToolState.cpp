#include "tools/ToolState.h"

namespace {
constexpr int leftColumn = 120;
constexpr int rightColumn = 550;
constexpr int rows[] = {285, 690, 1095, 1500, 1905, 2310};

constexpr std::array<ToolButtonInfo, toolButtonCount> buttons{{
    {ToolButton::cmdPaint, "cmdPaint", "Draw", {leftColumn, rows[0]}},
    {ToolButton::cmdErase, "cmdErase", "Erase", {rightColumn, rows[0]}},
    {ToolButton::cmdLine, "cmdLine", "Line", {leftColumn, rows[1]}},
    {ToolButton::cmdFlood, "cmdFlood", "Flood", {rightColumn, rows[1]}},
    {ToolButton::cmdFillCircleDraw, "cmdFillCircleDraw", "Filled Ellipse", {leftColumn, rows[2]}},
    {ToolButton::cmdCircleDraw, "cmdCircleDraw", "Ellipse", {rightColumn, rows[2]}},
    {ToolButton::cmdFillBox, "cmdFillBox", "Filled Rectangle", {leftColumn, rows[3]}},
    {ToolButton::cmdRect, "cmdRect", "Rectangle", {rightColumn, rows[3]}},
    {ToolButton::cmdText, "cmdText", "Text", {leftColumn, rows[4]}},
    {ToolButton::cmdRegion, "cmdRegion", "Area Selection", {rightColumn, rows[4]}},
    {ToolButton::cmdPicker, "cmdPicker", "Color Picker", {leftColumn, rows[5]}},
}};
} // namespace

const ToolButtonInfo& toolButtonInfo(ToolButton button) {
    return buttons[std::size_t(button)];
}

void clearToolButtons(ToolButtonFaces& faces) {
    faces.white.reset();
}

void highlightToolButton(ToolButtonFaces& faces, ToolButton button) {
    faces.white = button;
    faces.shSelTwips =
        toolButtonInfo(button).topLeftTwips - QPoint(shSelOffsetTwips, shSelOffsetTwips);
}
