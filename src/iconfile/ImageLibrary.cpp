/*
 * Reports FreeImage's version string, read as Latin-1, as a QString.
 */
#include "iconfile/ImageLibrary.h"

#include <FreeImage.h>

QString imageLibraryVersion() {
    return QString::fromLatin1(FreeImage_GetVersion());
}
