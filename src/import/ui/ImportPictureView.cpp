/*
 * Shows the session's picture at one screen pixel per picture pixel inside a sunken frame, with
 * two scroll bars and a dashed outline of the selection. Pointer events on the picture go to the
 * session in picture coordinates. After each event the outline is redrawn from the session's
 * selection, and a release also emits areaReleased. arrange lays out the frame and bars from
 * importgeometry::layoutViewer, and the bars' values move the picture widget inside the clipping
 * widget. The session holds the selection; this code only draws it.
 */
#include "import/ui/ImportPictureView.h"

#include "import/ImportGeometry.h"
#include "import/ImportSession.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <functional>

namespace {

// picInner: the picture at one screen pixel per picture pixel; its pointer events go to the
// session in picture coordinates.
class PictureBox : public QWidget {
public:
    // The widget is sized to the picture once. Its handlers call changed_ with true only on
    // release, so the outline follows every event but the end of a drag is reported just once.
    PictureBox(ImportSession& session, std::function<void(bool released)> changed, QWidget* parent)
        : QWidget(parent), session_(session), changed_(std::move(changed)) {
        setObjectName(QStringLiteral("picInner"));
        // paintEvent fills its whole rectangle from the picture, so Qt need not clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
        resize(session.picture().size());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // Only the damaged rectangle is copied. Widget and picture coordinates are the same
        // because the widget has the picture's size and is moved, not scaled, to scroll.
        painter.drawImage(event->rect(), session_.picture(), event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The position is already in picture coordinates because this widget's origin is the
        // picture's top-left corner.
        session_.picturePressed(event->position().toPoint());
        changed_(false);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        session_.pictureMoved(event->position().toPoint());
        changed_(false);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        session_.pictureReleased();
        changed_(true);
    }

private:
    ImportSession& session_;
    std::function<void(bool)> changed_;
};

// shRect: an outline over the picture that lets the pointer through.
class SelectionOutline : public QWidget {
public:
    explicit SelectionOutline(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("shRect"));
        // Presses and drags on the outline reach the PictureBox underneath, which is its parent.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // With a one-pixel pen, drawRect covers one extra pixel to the right and below. Shrinking
        // by one keeps both edges inside the widget.
        const QRect outline = rect().adjusted(0, 0, -1, -1);
        // White under black dashes stays visible on any picture.
        painter.setPen(Qt::white);
        painter.drawRect(outline);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(outline);
    }
};

} // namespace

ImportPictureView::ImportPictureView(ImportSession& session, QWidget* parent)
    : QWidget(parent), session_(session), picOuter_(new QFrame(this)),
      clip_(new QWidget(picOuter_)), hbarScroller_(new QScrollBar(Qt::Horizontal, this)),
      vbarScroller_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("ImportPictureView"));
    setWindowTitle(QStringLiteral("Click and Drag to Select area to import."));
    picOuter_->setObjectName(QStringLiteral("picOuter"));
    picOuter_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picOuter_->setLineWidth(1);
    hbarScroller_->setObjectName(QStringLiteral("hbarScroller"));
    vbarScroller_->setObjectName(QStringLiteral("vbarScroller"));

    // The callback redraws the outline after every pointer event and emits areaReleased only on a
    // release, so whatever listens for a finished drag runs once per drag.
    picInner_ = new PictureBox(
        session,
        [this](bool released) {
            showSelection();
            if (released)
                emit areaReleased();
        },
        clip_);
    // The outline is a child of the picture widget, so the selection's picture coordinates place
    // it directly and it scrolls with the picture.
    shRect_ = new SelectionOutline(picInner_);

    connect(hbarScroller_, &QScrollBar::valueChanged, this, &ImportPictureView::scrollTo);
    connect(vbarScroller_, &QScrollBar::valueChanged, this, &ImportPictureView::scrollTo);
}

void ImportPictureView::resizeEvent(QResizeEvent*) {
    arrange();
}

void ImportPictureView::arrange() {
    // frameWidth is the width on one side; the frame takes it on both sides.
    const int border = picOuter_->frameWidth() * 2;
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const importgeometry::ViewerLayout layout = importgeometry::layoutViewer(
        size(), session_.picture().size(), border, barExtent, barExtent);

    picOuter_->setGeometry(layout.viewport);
    // clip_ fills the frame's inside, so the picture, its child, is clipped within the frame's
    // border.
    clip_->setGeometry(picOuter_->contentsRect());
    hbarScroller_->setGeometry(layout.horizontalBarRect);
    hbarScroller_->setVisible(layout.horizontalBar);
    vbarScroller_->setGeometry(layout.verticalBarRect);
    vbarScroller_->setVisible(layout.verticalBar);

    // A bar's value is the picture's edge, 0 down to a negative maximum; Qt's bars count up, so
    // they hold the value negated.
    const auto apply = [](QScrollBar* bar, const importgeometry::ScrollRange& range) {
        // The upper bound is -range.max, kept no lower than min. For example, min 0 and max -240
        // give the range 0..240, while a max above -min collapses the range to min.
        bar->setRange(range.min, std::max(range.min, -range.max));
        bar->setPageStep(range.largeChange);
        bar->setSingleStep(range.smallChange);
    };
    apply(hbarScroller_, layout.horizontal);
    apply(vbarScroller_, layout.vertical);
}

void ImportPictureView::placePicture() {
    // The position comes from importgeometry from the picture and clip sizes alone. clip_ must
    // already have its size, so arrange has to run first.
    picInner_->move(importgeometry::placePicture(session_.picture().size(), clip_->size()));
}

void ImportPictureView::scrollTo() {
    // Qt bar values count up, so negating them moves the picture: a horizontal value of 240 shifts
    // it 240 pixels left.
    picInner_->move(-hbarScroller_->value(), -vbarScroller_->value());
}

void ImportPictureView::showSelection() {
    const QRect selection = session_.selection();
    // A selection with both sides zero hides the outline. One zero side with the other nonzero
    // still passes.
    if (!session_.selectionVisible() || (selection.width() == 0 && selection.height() == 0)) {
        shRect_->hide();
        return;
    }
    // A rectangle still one side short is drawn as a line.
    shRect_->setGeometry(selection.x(), selection.y(), std::max(selection.width(), 1),
                         std::max(selection.height(), 1));
    shRect_->show();
    shRect_->update();
}
