#pragma once

#include <QDialog>
#include <QSize>

class Prompts;
class QLineEdit;

// "Icon size": the width and height of the Custom slot, 1..230 a side.
class frm_size : public QDialog {
    Q_OBJECT
public:
    frm_size(QSize current, Prompts& prompts, QWidget* parent = nullptr);
    QSize chosenSize() const { return chosen_; }

private:
    void cmd_ok_Click();

    Prompts& prompts_;
    QLineEdit* txt_width;
    QLineEdit* txt_height;
    QSize chosen_;
};
