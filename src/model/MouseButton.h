#pragma once

#include <QtCore/qnamespace.h>

// The pointer button a press or release is for, or the one button held during a move (None when
// no button or several are held).
enum class MouseButton { None, Left, Right, Middle };

// The one button of a pointer event's `buttons`; None when no button or several are held.
inline MouseButton mouseButtonOf(Qt::MouseButtons buttons) {
    if (buttons == Qt::LeftButton)
        return MouseButton::Left;
    if (buttons == Qt::RightButton)
        return MouseButton::Right;
    if (buttons == Qt::MiddleButton)
        return MouseButton::Middle;
    return MouseButton::None;
}
