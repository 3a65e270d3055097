#pragma once

#include <QString>

// What the about box AboutDialog shows.
struct AboutTexts {
    QString caption;     // "About Glyphsmith"
    QString title;       // lblTitle: the application title and its version
    QString disclaimer;  // lblDisclaimer
    QString description; // lblDescription: the image library's credit
    QString toolkit;     // the credit of the widget toolkit
};

// The texts for this build; the library versions are the ones the program runs with.
AboutTexts aboutTexts(const QString& imageLibraryVersion, const QString& toolkitVersion);
