#pragma once

#include "import/ImportSession.h"

#include <QWidget>

class ImportPictureView;
class ImportPreview;

// The import window: the viewer on top, the option panel under it. It owns the run's session
// and reports once, by finished(), when the user has imported or closed it.
class ImportWindow : public QWidget {
    Q_OBJECT
public:
    ImportWindow(ImportSession session, QWidget* parent);

    const ImportSession& session() const { return session_; }

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void importClicked();

    ImportSession session_;
    ImportPictureView* viewer_;
    ImportPreview* panel_;
    int panelHeight_;
    bool reported_ = false;
};
