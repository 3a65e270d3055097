#pragma once

#include <QIcon>

// Glyphsmith's own icon, at every size it is drawn in: the window icon and the about box's.
QIcon applicationIcon();
