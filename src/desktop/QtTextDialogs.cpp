// The font dialog and the text dialog TextDialog.
#include "desktop/QtDialogs.h"

#include "dialogs/TextFace.h"
#include "dialogs/ui/TextDialog.h"

#include <QFontDialog>

QtDialogs::~QtDialogs() {
    // With a main window the dialog goes with it; without one it is ours.
    if (form4_ && !form4_->parent())
        delete form4_.data();
}

FontAnswer QtDialogs::chooseFont(const QFont& preset) {
    QFontDialog dialog(preset, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return errors::make(errors::cancelled);
    return dialog.selectedFont();
}

bool QtDialogs::editText(TextEditing& editing, Colour transparent) {
    if (!form4_)
        form4_ = new TextDialog(parent_);
    TextDialog& form = *form4_;
    form.load(editing);
    // The buttons act on this use's text; the next use connects its own.
    const QMetaObject::Connection font =
        QObject::connect(&form, &TextDialog::cmdFontClicked, &form, [&] {
            changeTextFont(editing, *this, messages_);
            form.showFace(editing.font, editing.colour);
        });
    const QMetaObject::Connection colour =
        QObject::connect(&form, &TextDialog::cmdColourClicked, &form, [&] {
            changeTextColour(editing, *this, transparent);
            form.showFace(editing.font, editing.colour);
        });
    const bool confirmed = form.exec() == QDialog::Accepted;
    QObject::disconnect(font);
    QObject::disconnect(colour);
    editing.text = form.text();
    return confirmed;
}
