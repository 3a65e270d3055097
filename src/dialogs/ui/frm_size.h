#pragma once

#include <QDialog>
#include <QSize>

class Messages;
class QLineEdit;

// "Icon size": the width and height of the Custom slot, 1..230 a side.
class frm_size : public QDialog {
    Q_OBJECT
public:
    frm_size(QSize current, Messages& messages, QWidget* parent = nullptr);
    QSize chosenSize() const { return chosen_; }

private:
    void cmd_ok_Click();

    Messages& messages_;
    QLineEdit* txt_width;
    QLineEdit* txt_height;
    QSize chosen_;
};
