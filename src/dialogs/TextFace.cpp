/*
 * The text dialog's font and colour buttons: each runs its desktop dialog preset to the current
 * value, then hands the answer to the matching take function, which updates the TextEditing.
 */
#include "dialogs/TextFace.h"

#include "edit/ColourState.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

void changeTextFont(TextEditing& editing, Dialogs& dialogs, Messages& messages) {
    // A chosen font or a cancel yields no text; only another error is shown, through
    // messages.inform.
    if (const std::optional<QString> failure =
            takeFontAnswer(editing, dialogs.chooseFont(editing.font)))
        messages.inform(*failure);
}

void changeTextColour(TextEditing& editing, Dialogs& dialogs, Colour transparent) {
    // A cancelled colour dialog answers nullopt, which takeColourAnswer ignores.
    takeColourAnswer(editing, dialogs.chooseColour(editing.colour), transparent);
}

std::optional<QString> takeFontAnswer(TextEditing& editing, const FontAnswer& answer) {
    if (const auto* font = std::get_if<QFont>(&answer)) {
        editing.font = *font;
        return std::nullopt;
    }
    const AppError& error = std::get<AppError>(answer);
    // errors::cancelled is the one error that shows no message.
    if (error.number == errors::cancelled)
        return std::nullopt;
    return error.message();
}

void takeColourAnswer(TextEditing& editing, const std::optional<Colour>& answer,
                      Colour transparent) {
    if (answer)
        editing.colour = nudged(*answer, transparent);
}
