#pragma once

#include "editor/Services.h"

#include <QString>

// The commands of the "HELP" button and its drop-down: the user's guide and the about box.
class HelpCommands {
public:
    HelpCommands(const Services& services, QString programFolder);

    // "HELP" and "mnu_help": opens help.pdf in a PDF reader.
    void showHelp();
    // "mnu_about": the about box, modal.
    void showAbout();

private:
    Services services_;
    QString programFolder_;
};
