/*
 * Maps a Message's icon and button set onto a QMessageBox parented to the main window, runs it,
 * and turns the button that ends it into an Answer.
 */
#include "desktop/QtMessages.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    // MessageIcon::None, and any value the switch does not list, give a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
    // SaveAnywayCancel uses the Ok and Cancel pair; message() relabels the Ok button.
    case MessageButtons::SaveAnywayCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the listed cases, which gets a single Ok button.
    return QMessageBox::Ok;
}

} // namespace

Answer QtMessages::message(const Message& message) {
    QMessageBox box(boxIcon(message.icon), message.title, message.text, boxButtons(message.buttons),
                    parent_);
    if (message.buttons == MessageButtons::SaveAnywayCancel)
        box.button(QMessageBox::Ok)->setText(QStringLiteral("Save anyway"));
    // Yes, No and Cancel map directly onto their answers.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // The close box of a box with a Cancel button answers Cancel.
        return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}
