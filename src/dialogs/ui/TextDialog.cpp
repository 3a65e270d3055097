/*
 * Lays out the text box Text1 above the Change Font and Change Color buttons, with OK and Cancel
 * below them. load fills the box from a TextEditing. The face buttons only emit cmdFontClicked and
 * cmdColourClicked, and showFace restyles the box without touching what was typed. OK and Cancel
 * map straight onto accept and reject, and text() reads the box back.
 */
#include "dialogs/ui/TextDialog.h"

#include "platform/TextEditing.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A 12 by 12 square of the colour, used as the colour button's icon so the current colour shows
// beside its caption.
QIcon swatch(Colour colour) {
    QPixmap square(12, 12);
    square.fill(colour.toQColor());
    return QIcon(square);
}
} // namespace

TextDialog::TextDialog(QWidget* parent)
    : QDialog(parent), Text1(new QLineEdit),
      cmdFont(new QPushButton(QStringLiteral("Change Font"))),
      cmdColour(new QPushButton(QStringLiteral("Change Color"))),
      cmdOK(new QPushButton(QStringLiteral("OK"))),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"))) {
    setWindowTitle(QStringLiteral("Text editing"));
    Text1->setObjectName(QStringLiteral("Text1"));
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    cmdColour->setObjectName(QStringLiteral("cmdColour"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Only OK answers Enter: the face buttons lose auto-default, so Enter in Text1 accepts rather
    // than opening a font or colour choice.
    cmdOK->setDefault(true);
    for (QPushButton* button : {cmdFont, cmdColour})
        button->setAutoDefault(false);
    Text1->setMinimumWidth(240);

    connect(cmdFont, &QPushButton::clicked, this, &TextDialog::cmdFontClicked);
    connect(cmdColour, &QPushButton::clicked, this, &TextDialog::cmdColourClicked);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* face = new QHBoxLayout;
    face->addWidget(cmdFont);
    face->addWidget(cmdColour);
    face->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(cmdOK);
    closing->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Text1);
    column->addLayout(face);
    column->addLayout(closing);
}

void TextDialog::load(const TextEditing& editing) {
    Text1->setText(editing.text);
    showFace(editing.font, editing.colour);
    Text1->selectAll();
}

void TextDialog::showFace(const QFont& font, Colour colour) {
    Text1->setFont(font);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, colour.toQColor());
    Text1->setPalette(palette);
    cmdColour->setIcon(swatch(colour));
    // A new font can change the height Text1 needs, so the dialog is resized to fit it.
    adjustSize();
    // Back to the text after a font or colour dialog, so that typing goes on there.
    Text1->setFocus();
}

QString TextDialog::text() const {
    return Text1->text();
}
