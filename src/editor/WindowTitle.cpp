/*
 * Builds the main window's title from the file-name part of the path label.
 */
#include "editor/WindowTitle.h"

#include "platform/Messages.h"

#include <QFileInfo>

QString windowTitleFor(const QString& pathLabel) {
    return QFileInfo(pathLabel).fileName() + QStringLiteral("[*] - ") + applicationTitle;
}
