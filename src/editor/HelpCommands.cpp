/*
 * Carries out the help button's two commands. The guide candidates built from the program folder
 * go to the desktop, and any failure it returns is shown as a message.
 */
#include "editor/HelpCommands.h"

#include "dialogs/Help.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

HelpCommands::HelpCommands(const Services& services, QString programFolder)
    : services_(services), programFolder_(std::move(programFolder)) {}

void HelpCommands::showHelp() {
    // A returned message means the guide could not be shown. An empty result needs nothing more.
    if (const std::optional<Message> failure =
            ::showHelp(services_.desktop, help::guideCandidates(programFolder_)))
        services_.messages.message(*failure);
}

void HelpCommands::showAbout() {
    services_.dialogs.showAbout();
}
