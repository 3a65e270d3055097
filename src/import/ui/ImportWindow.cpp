/*
 * A top-level window that owns the import session and stacks the picture view above the option
 * panel; both hold references to session_. On resize the panel keeps its hinted height and the
 * viewer takes the rest. Select all and drag releases refresh the outline and previews, and Import
 * closes the window when the session reports success. closeEvent closes an unfinished session and
 * emits finished at most once.
 */
#include "import/ui/ImportWindow.h"

#include "import/ui/ImportPictureView.h"
#include "import/ui/ImportPreview.h"

#include <QCloseEvent>
#include <algorithm>

namespace {
// The viewer's size when the window opens; the user may resize the window afterwards.
constexpr QSize initialViewer(560, 360);
} // namespace

ImportWindow::ImportWindow(ImportSession session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(std::move(session)),
      viewer_(new ImportPictureView(session_, this)), panel_(new ImportPreview(session_, this)) {
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("Click and Drag to Select an area to import"));
    QPalette background = palette();
    background.setColor(QPalette::Window, session_.windowBackground().toQColor());
    setPalette(background);
    setAutoFillBackground(true);

    // The panel's height is fixed once from its size hint; arrange gives the viewer whatever
    // height remains.
    panelHeight_ = panel_->sizeHint().height();
    resize(initialViewer.width(), initialViewer.height() + panelHeight_);
    arrange();
    viewer_->placePicture();

    connect(viewer_, &ImportPictureView::areaReleased, panel_, &ImportPreview::showPreviews);
    connect(panel_, &ImportPreview::selectAllClicked, this, [this] {
        session_.selectWholePicture();
        viewer_->showSelection();
        panel_->showPreviews();
    });
    connect(panel_, &ImportPreview::importClicked, this, &ImportWindow::importClicked);
}

void ImportWindow::resizeEvent(QResizeEvent*) {
    if (!isMinimized())
        arrange();
}

void ImportWindow::arrange() {
    // A window shorter than the panel gives the viewer zero height, not a negative one.
    const int viewerHeight = std::max(height() - panelHeight_, 0);
    viewer_->setGeometry(0, 0, width(), viewerHeight);
    panel_->setGeometry(0, viewerHeight, width(), panelHeight_);
    viewer_->arrange();
}

void ImportWindow::importClicked() {
    setCursor(Qt::WaitCursor);
    const bool done = session_.importSelection();
    unsetCursor();
    if (done)
        close();
}

void ImportWindow::closeEvent(QCloseEvent* event) {
    if (!session_.finished())
        session_.close();
    event->accept();
    // reported_ keeps finished from being emitted a second time if the window gets another close
    // event.
    if (!reported_) {
        reported_ = true;
        emit finished();
    }
}
