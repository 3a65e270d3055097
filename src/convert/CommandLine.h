#pragma once

#include <QStringList>
#include <QTextStream>

// The program's own options, handled without a window:
//   glyphsmith -h | --help
//   glyphsmith --version
//   glyphsmith --convert INPUT OUTPUT [--mode 32x32|16x16|multi|any|all] [--size WxH]
//              [--bits 24|32] [--transparent RRGGBB]
//   glyphsmith --batch OUTDIR INPUT... [the options of --convert] [--jobs N]
// Any other argument that starts with "-" is a usage error. Arguments without one name the file
// that the window opens.
bool isCommandLineRequest(const QStringList& arguments);

// Where the command line reads and writes. `in` holds the input names of a batch's "-" (none
// when null); a batch shows its progress on `err` only when `err` is a terminal.
struct Console {
    QTextStream* in;
    QTextStream& out;
    QTextStream& err;
    bool errIsTerminal;
};

// `arguments` without the program name. Returns the exit status: 0 done, 1 failed, 2 a usage
// error; errors are one line on `err`.
int runCommandLine(const QStringList& arguments, const Console& console);
// The same without standard input or a terminal.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
