#pragma once

#include "model/AppError.h"
#include "model/Colour.h"

#include <QFont>
#include <QString>
#include <optional>
#include <variant>

// What the text dialog Form4 holds: the text box Text1's text, font and colour. The dialog lives
// for the whole run, so all three carry over from one use of the text tool to the next; only the
// colour is set anew by each press.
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

// "Change Font" once the font dialog has answered. A chosen font replaces Text1's font (name,
// size, bold, italic, underline, strikethrough). A cancel changes nothing and shows nothing. Any
// other error leaves the font as it was and is returned as the message to show.
std::optional<QString> takeFontAnswer(TextEditing& editing, const FontAnswer& answer);

// The colour beside the font, once the colour dialog has answered: a chosen colour becomes the
// text colour, moved off the transparent colour as every chosen colour is; a cancel changes
// nothing.
void takeColourAnswer(TextEditing& editing, const std::optional<Colour>& answer,
                      Colour transparent);
