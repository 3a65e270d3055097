#pragma once

#include "platform/Messages.h"

#include <QString>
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
    enum Kind { BlankSlots, Nothing, OpenFile } kind;
    QString path; // OpenFile only
};
// `raw` is the whole text after the program name.
CommandLineRequest parseCommandLine(const QString& raw);
