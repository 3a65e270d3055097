#pragma once

#include "platform/Messages.h"

#include <QString>
#include <QStringList>
#include <optional>

class Desktop;

// The user's guide, help.pdf, opened in a PDF reader.
namespace help {

inline const QString guideFileName = QStringLiteral("help.pdf");
// Where a PDF reader records its program in the machine-wide settings (the default value of
// this key names it).
inline const QString readerKeyPath =
    QStringLiteral("SOFTWARE\\Classes\\Software\\Adobe\\Acrobat\\exe");
inline const QString missingGuideMessage = QStringLiteral("Missing user's guide file!");

// The documentation folder of the installed program, relative to the program's folder.
QString installedGuideFolder();

// The places help.pdf is looked for, in order: beside the program (a build folder), then the
// documentation folder of the installed program.
QStringList guideCandidates(const QString& programFolder,
                            const QString& guideFolder = installedGuideFolder());

// The first candidate that exists; empty when none does.
QString findGuide(const QStringList& candidates);

} // namespace help

// A text value of the machine-wide settings. The key path's backslashes separate groups, and an
// empty value name stands for the key's default value ("Default"). Empty when the value is
// absent or holds fewer than two characters.
QString readMachineRegistryString(const Desktop& desktop, const QString& keyPath,
                                  const QString& valueName);

// Opens the first of `guideCandidates` that exists in the reader the machine-wide settings name,
// or else in the desktop's default application for PDF documents. Returns the message to show
// when there is no guide or no reader could be started.
std::optional<Message> showHelp(Desktop& desktop, const QStringList& guideCandidates);
