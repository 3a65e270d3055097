#pragma once

#include "model/Colour.h"

#include <QDialog>
#include <QFont>
#include <QString>

struct TextEditing;
class QLineEdit;
class QPushButton;

// "Text editing": the text box Text1 shows the text to write in its font and colour. The owner
// creates it once and keeps it hidden between uses; the buttons beside the text only report
// their clicks, and the owner answers with the new face.
class TextDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextDialog(QWidget* parent = nullptr);

    // Text1 takes the text, font and colour, with all the text selected so typing replaces it.
    void load(const TextEditing& editing);
    // A new font or colour, keeping what has been typed.
    void showFace(const QFont& font, Colour colour);
    QString text() const;

signals:
    void cmdFontClicked();
    void cmdColourClicked();

private:
    QLineEdit* Text1;
    QPushButton* cmdFont;
    QPushButton* cmdColour;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
