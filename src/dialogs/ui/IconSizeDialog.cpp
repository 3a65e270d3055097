/*
 * Shows width and height fields filled from the current size. OK hands both texts to
 * checkCustomSize, and then either shows its rejection as a warning or stores the size and
 * accepts. chosenSize keeps the starting size until a valid one is accepted, so a dialog closed
 * any other way reports the size it was given.
 */
#include "dialogs/ui/IconSizeDialog.h"

#include "dialogs/SizeInput.h"
#include "platform/Messages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

IconSizeDialog::IconSizeDialog(QSize current, Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages),
      txt_width(new QLineEdit(QString::number(current.width()))),
      txt_height(new QLineEdit(QString::number(current.height()))), chosen_(current) {
    setWindowTitle(QStringLiteral("Icon size"));
    auto* frame = new QGroupBox;
    auto* fields = new QFormLayout(frame);
    fields->addRow(QStringLiteral("Width"), txt_width);
    fields->addRow(QStringLiteral("Height"), txt_height);
    auto* cmd_ok = new QPushButton(QStringLiteral("OK"));
    cmd_ok->setDefault(true);
    connect(cmd_ok, &QPushButton::clicked, this, &IconSizeDialog::acceptSize);
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(cmd_ok, 0, Qt::AlignRight);
    setTabOrder(txt_width, txt_height);
    txt_width->setFocus();
}

void IconSizeDialog::acceptSize() {
    const auto checked = checkCustomSize(txt_width->text(), txt_height->text());
    // On a rejection the dialog stays open with the fields as typed, so the user can correct them
    // and press OK again.
    if (const auto* rejection = std::get_if<SizeRejection>(&checked)) {
        messages_.message(
            {rejection->message, applicationTitle, MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    chosen_ = std::get<QSize>(checked);
    accept();
}
