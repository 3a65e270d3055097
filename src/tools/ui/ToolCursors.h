#pragma once

#include "tools/ToolState.h"

#include <QCursor>
#include <QIcon>

// The view's pointer for each cursor picture, with its hot spot.
QCursor toolCursor(ToolCursor cursor);
// The 16 x 16 picture of a tool button.
QIcon toolIcon(Tool tool);
