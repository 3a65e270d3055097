/*
 * Decides at start-up whether the screen can show the editor and what the command line asks for,
 * and builds the message boxes for refusals. environmentRefusal checks the screen size first, then
 * the colour depth. parseCommandLine sorts the arguments into one of four request kinds, and
 * tooManyFilesMessage lists the arguments for the TooManyFiles case.
 */
#include "editor/StartUp.h"

std::optional<Message> environmentRefusal(const ScreenFacts& screen) {
    const QString title = applicationTitle + QStringLiteral(" - Error");
    if (screen.width < 640 || screen.height < 480)
        return Message{applicationTitle +
                           QStringLiteral(" requires a screen resolution of at least 640 x 480 "
                                          "pixels.\n\nPlease adjust your screen resolution and "
                                          "try again."),
                       title, MessageIcon::Critical, MessageButtons::Ok};
    // Checked only once the size passes, so a small screen with too few colours reports only the
    // size; 8 bits per pixel or fewer is refused, 9 or more passes.
    if (screen.bitsPerPixel < 9)
        return Message{applicationTitle +
                           QStringLiteral(" requires at least high color mode.\n\nPlease adjust "
                                          "your color mode and try again."),
                       title, MessageIcon::Critical, MessageButtons::Ok};
    return std::nullopt;
}

CommandLineRequest parseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty())
        return {CommandLineRequest::BlankSlots, {}};
    if (arguments.size() > 1)
        return {CommandLineRequest::TooManyFiles, {}};
    const QString& raw = arguments.front();
    // A single space as the only argument counts as no file at all.
    if (raw == QStringLiteral(" "))
        return {CommandLineRequest::Nothing, {}};
    // A quoted path loses its first and last character, whatever the last one is.
    const QString path = raw.startsWith('"') ? raw.mid(1, raw.size() - 2) : raw;
    // A lone quote or a pair of quotes leaves an empty path, and then nothing is opened.
    if (path.isEmpty())
        return {CommandLineRequest::Nothing, {}};
    return {CommandLineRequest::OpenFile, path};
}

Message tooManyFilesMessage(const QStringList& arguments) {
    return {applicationTitle + QStringLiteral(" opens one icon file at a time and was given %1:\n\n"
                                              "%2\n\nOpen them one after another.")
                                   .arg(arguments.size())
                                   .arg(arguments.join('\n')),
            applicationTitle, MessageIcon::Information, MessageButtons::Ok};
}
