#pragma once

#include "dialogs/AboutTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's icon, title and version, the credits and the disclaimer.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const AboutTexts& texts, QWidget* parent = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblDescription;
    QLabel* lblToolkit;
    QLabel* lblDisclaimer;
    QPushButton* cmdAboutQt;
    QPushButton* cmdOK;
};
