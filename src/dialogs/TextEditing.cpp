/*
 * Applies the answers of the font and colour dialogs to a TextEditing.
 */
#include "dialogs/TextEditing.h"

#include "edit/ColourState.h"

std::optional<QString> takeFontAnswer(TextEditing& editing, const FontAnswer& answer) {
    if (const auto* font = std::get_if<QFont>(&answer)) {
        editing.font = *font;
        return std::nullopt;
    }
    const AppError& error = std::get<AppError>(answer);
    // A cancelled font dialog is silent and leaves the font as it was.
    if (error.number == errors::cancelled)
        return std::nullopt;
    return error.message();
}

void takeColourAnswer(TextEditing& editing, const std::optional<Colour>& answer,
                      Colour transparent) {
    if (answer)
        editing.colour = nudged(*answer, transparent);
}
