#pragma once

// The pointer button a press or release is for, or the one button held during a move (None when
// no button or several are held).
enum class MouseButton { None, Left, Right, Middle };
