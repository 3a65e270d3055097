#pragma once

#include "platform/Messages.h"

#include <QString>
#include <QStringList>
#include <optional>

struct ScreenFacts {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// The box that refuses to start on a screen that cannot show the editor, if any.
std::optional<Message> environmentRefusal(const ScreenFacts& screen);

// What the command line asks for at start-up.
struct CommandLineRequest {
    enum Kind { BlankSlots, Nothing, OpenFile, TooManyFiles } kind;
    QString path; // OpenFile only
};
// `arguments` are the command line's words after the program name: none starts blank, one names
// the file to open (one blank opens nothing), more are refused with tooManyFilesMessage.
CommandLineRequest parseCommandLine(const QStringList& arguments);
Message tooManyFilesMessage(const QStringList& arguments);
