/*
 * Maps key sequences to view commands. Ctrl with =, with Plus, or with Shift and Plus all zoom in.
 */
#pragma once

#include <QKeySequence>
#include <array>

// The keys of the view: zoom and the grid.
enum class ViewCommand { ZoomIn, ZoomOut, ZoomToFit, ToggleGrid };

struct ViewKey {
    QKeySequence sequence;
    ViewCommand command;
};

// The declared size, 6, must match the number of entries below.
inline const std::array<ViewKey, 6> viewKeys{{
    {QKeySequence(Qt::CTRL | Qt::Key_Equal), ViewCommand::ZoomIn},
    {QKeySequence(Qt::CTRL | Qt::Key_Plus), ViewCommand::ZoomIn},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus), ViewCommand::ZoomIn},
    {QKeySequence(Qt::CTRL | Qt::Key_Minus), ViewCommand::ZoomOut},
    {QKeySequence(Qt::CTRL | Qt::Key_0), ViewCommand::ZoomToFit},
    {QKeySequence(Qt::CTRL | Qt::Key_Apostrophe), ViewCommand::ToggleGrid},
}};
