#pragma once

#include <QDialog>
#include <QSize>

class Messages;
class QLineEdit;

// "Icon size": the width and height of the Custom slot, 1..230 a side.
class IconSizeDialog : public QDialog {
    Q_OBJECT
public:
    IconSizeDialog(QSize current, Messages& messages, QWidget* parent = nullptr);
    QSize chosenSize() const { return chosen_; }

private:
    void acceptSize();

    Messages& messages_;
    QLineEdit* txt_width;
    QLineEdit* txt_height;
    QSize chosen_;
};
