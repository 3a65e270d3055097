#pragma once

#include "model/AppError.h"
#include "model/Colour.h"

#include <QFont>
#include <QString>
#include <variant>

// What the text dialog TextDialog holds: the text box Text1's text, font and colour. The dialog
// lives for the whole run, so all three carry over from one use of the text tool to the next; only
// the colour is set anew by each press.
struct TextEditing {
    QString text = QStringLiteral("Text");
    QFont font = defaultFont();
    Colour colour = colours::black;

    // Small enough for a 16 x 16 icon: 8 points of the desktop's sans-serif face.
    static QFont defaultFont() { return QFont(QStringLiteral("Sans Serif"), 8); }
};

// The font dialog's answer: the chosen font, or the error that ended it (errors::cancelled when
// the user cancelled).
using FontAnswer = std::variant<QFont, AppError>;
