#pragma once

#include <QString>

// The main window's title for the document shown in lblPath ("Untitled" or the file's path):
// the file's name, the modified marker's place "[*]" and the program's name, as in
// "logo.ico[*] - Glyphsmith". The window shows "*" in place of "[*]" while the icon is modified.
QString windowTitleFor(const QString& pathLabel);
