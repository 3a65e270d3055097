/*
 * A top-level window that owns an import session, with a frmScroll viewer above a frmSelect panel;
 * both take references to session_. The panel keeps its hinted height and the viewer gets the rest
 * on each resize. Select all goes through cmdselect_Click and refreshes the outline and previews.
 * Import calls Command1_Click and closes the window if that returns true. closeEvent closes an
 * unfinished session and emits finished at most once.
 */
#include "import/ui/MDIForm1.h"

#include "import/ui/frmScroll.h"
#include "import/ui/frmSelect.h"

#include <QCloseEvent>
#include <algorithm>

namespace {
// The viewer's size when the window opens; the user may resize the window afterwards.
constexpr QSize initialViewer(560, 360);
} // namespace

MDIForm1::MDIForm1(ImportSession session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(std::move(session)),
      viewer_(new frmScroll(session_, this)), panel_(new frmSelect(session_, this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Click and Drag to Select an area to import"));
    QPalette background = palette();
    background.setColor(QPalette::Window, session_.windowBackground().toQColor());
    setPalette(background);
    setAutoFillBackground(true);

    panelHeight_ = panel_->sizeHint().height();
    resize(initialViewer.width(), initialViewer.height() + panelHeight_);
    arrange();
    viewer_->placePicture();

    connect(viewer_, &frmScroll::areaReleased, panel_, &frmSelect::showPreviews);
    connect(panel_, &frmSelect::selectAllClicked, this, [this] {
        session_.cmdselect_Click();
        viewer_->showSelection();
        panel_->showPreviews();
    });
    connect(panel_, &frmSelect::importClicked, this, &MDIForm1::importClicked);
}

void MDIForm1::resizeEvent(QResizeEvent*) {
    if (!isMinimized())
        arrange();
}

void MDIForm1::arrange() {
    // A window shorter than the panel leaves the viewer zero height instead of a negative one.
    const int viewerHeight = std::max(height() - panelHeight_, 0);
    viewer_->setGeometry(0, 0, width(), viewerHeight);
    panel_->setGeometry(0, viewerHeight, width(), panelHeight_);
    viewer_->arrange();
}

void MDIForm1::importClicked() {
    setCursor(Qt::WaitCursor);
    const bool done = session_.Command1_Click();
    unsetCursor();
    if (done)
        close();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    if (!session_.finished())
        session_.close();
    event->accept();
    // reported_ stops a second close event from emitting finished again.
    if (!reported_) {
        reported_ = true;
        emit finished();
    }
}
