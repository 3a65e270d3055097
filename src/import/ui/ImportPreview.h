#pragma once

#include <QWidget>

class ImportSession;
class QRadioButton;
class QPushButton;

// The option panel: the two modes with their previews, "Select all" and "Import".
class ImportPreview : public QWidget {
    Q_OBJECT
public:
    ImportPreview(ImportSession& session, QWidget* parent);

    // Shows the session's previews again.
    void showPreviews();

signals:
    void selectAllClicked();
    void importClicked();

private:
    ImportSession& session_;
    QRadioButton* OptRatio_;
    QRadioButton* OptFill_;
    QWidget* picRatio_;
    QWidget* picFill_;
    QPushButton* cmdselect_;
    QPushButton* Command1_;
};
