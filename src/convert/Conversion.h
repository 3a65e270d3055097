#pragma once

#include <QStringList>
#include <QTextStream>

// The command-line mode: converts a picture or an icon into an icon file without a window,
// through the same reader and writer as Open and Save.
//   glyphsmith --convert INPUT OUTPUT [--mode 32x32|16x16|multi|any] [--bits 24|32]
//              [--transparent RRGGBB]
bool isConversionRequest(const QStringList& arguments);
// `arguments` without the program name. Returns the exit status; errors are one line on `err`.
int runConversion(const QStringList& arguments, QTextStream& out, QTextStream& err);
