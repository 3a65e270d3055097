#pragma once

#include "platform/TextEditing.h"

#include <optional>

class Dialogs;
class Messages;

// The buttons of the text dialog TextDialog beside its text: "Change Font" and the colour.

// "Change Font": the font dialog preset to Text1's font, then its answer taken.
void changeTextFont(TextEditing& editing, Dialogs& dialogs, Messages& messages);
// The colour dialog preset to Text1's colour, then its answer taken.
void changeTextColour(TextEditing& editing, Dialogs& dialogs, Colour transparent);

// The font dialog's answer. A chosen font replaces Text1's font (name, size, bold, italic,
// underline, strikethrough). A cancel changes nothing and shows nothing. Any other error leaves
// the font as it was and is returned as the message to show.
std::optional<QString> takeFontAnswer(TextEditing& editing, const FontAnswer& answer);

// The colour dialog's answer: a chosen colour becomes the text colour, moved off the
// transparent colour as every chosen colour is; a cancel changes nothing.
void takeColourAnswer(TextEditing& editing, const std::optional<Colour>& answer,
                      Colour transparent);
