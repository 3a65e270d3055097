#pragma once

#include "model/IconDocument.h"

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// The Effects menu: its entries, which of them are enabled, and what the flips and turns do to
// the work image. The builds' resampling lives with the import code (import/Resample.h).
namespace effects {

enum class Command {
    FlipHorizontal,
    FlipVertical,
    RotateRight,
    RotateLeft,
    Build32,
    Build16,
    ScaleToSize,
};

// One line of the menu; a separator has the caption "-" and no command.
struct MenuEntry {
    QString name;
    QString caption;
    std::optional<Command> command;
};

inline const QString menuName = QStringLiteral("nmuEffects");
inline const QString menuCaption = QStringLiteral("E&ffects");
// In the order they are shown.
const std::vector<MenuEntry>& menuEntries();

// The build entries' enabling for the slot being edited; the flips and turns are always enabled.
struct Enabling {
    bool build32 = false; // mnubuild32
    bool build16 = false; // mnubuild16
    bool scale = false;   // mnuScale: only the custom-size image takes any size
};
Enabling enabling(SlotKind editing);

// Which slot a build reads and which it fills.
struct BuildRoute {
    SlotKind source;
    SlotKind target;
};
BuildRoute buildRoute(Command build);

inline const QString notSquareMessage = QStringLiteral("Icon is not square!");
inline const QString noSourceMessage = QStringLiteral("No source icon!");

// The work image after a flip or a quarter turn. Nothing when a quarter turn meets an image that
// is not square, which must then stay as it is, and nothing for the builds, which are no
// transforms of the work image.
std::optional<QImage> transformed(Command command, const QImage& workImage);

} // namespace effects
