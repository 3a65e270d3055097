/*
 * Loads the appicon resource's seven PNG sizes, 16 to 256 pixels, into one icon.
 */
#include "dialogs/ui/ApplicationIcon.h"

QIcon applicationIcon() {
    Q_INIT_RESOURCE(appicon);
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/appicon/glyphsmith-%1.png").arg(side), QSize(side, side));
    return icon;
}
