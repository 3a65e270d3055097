/*
 * A modal about box with the application icon on the left, a column of wrapped texts beside it,
 * and a row with About Qt and OK below. The constructor makes each widget in its initialiser list,
 * then sets fonts, connects the buttons and nests the layouts into one column installed on the
 * dialog.
 */
#include "dialogs/ui/AboutDialog.h"

#include "dialogs/ui/ApplicationIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* wrappedLabel(const QString& text) {
    // Wrapped labels fit the fixed width, and mouse selection lets the user copy the text.
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

AboutDialog::AboutDialog(const AboutTexts& texts, QWidget* parent)
    : QDialog(parent), picIcon(new QLabel), lblTitle(new QLabel(texts.title)),
      lblDescription(wrappedLabel(texts.description)), lblToolkit(wrappedLabel(texts.toolkit)),
      lblDisclaimer(wrappedLabel(texts.disclaimer)),
      cmdAboutQt(new QPushButton(QStringLiteral("About Qt"))),
      cmdOK(new QPushButton(QStringLiteral("OK"))) {
    setWindowTitle(texts.caption);
    setModal(true);
    // The icon is drawn at 64 x 64 and kept at the top of its row.
    picIcon->setPixmap(applicationIcon().pixmap(64, 64));
    picIcon->setAlignment(Qt::AlignTop);
    QFont titleFont = lblTitle->font();
    // 1.6 times the default size: 9 points become 14.4.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QFont smallFont = lblDisclaimer->font();
    smallFont.setPointSizeF(smallFont.pointSizeF() * 0.9);
    lblDisclaimer->setFont(smallFont);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda is bound to the dialog, so the Qt box opens over it and the connection ends with
    // the dialog.
    connect(cmdAboutQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });
    cmdOK->setDefault(true);
    // Enter closes the box, whichever button has the focus.
    cmdAboutQt->setAutoDefault(false);
    cmdOK->setFocus();

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    text->addWidget(lblToolkit);
    text->addSpacing(8);
    text->addWidget(lblDisclaimer);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon);
    top->addSpacing(12);
    // Stretch 1 gives the text column any extra width, so the icon stays at its own size.
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAboutQt);
    // The stretch pushes About Qt to the left edge and OK to the right.
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    // Installing the column on the dialog reparents every nested layout and widget to it, so they
    // are deleted with it.
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addSpacing(8);
    column->addLayout(buttons);
    // The width is fixed; with word wrap on, the dialog's height follows the length of the texts.
    setFixedWidth(460);
}
