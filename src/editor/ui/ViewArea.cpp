/*
 * ViewCanvas paints the work image through the workspace mapping and passes clicks, moves and
 * double-clicks on as signals. The exception is panning: a middle-button drag, or a left drag
 * while Space is held, scrolls the editor directly. Ctrl+wheel zooms around the pointer, and other
 * wheel turns scroll. ViewArea holds the canvas and two scroll bars, which syncFromEditor sizes
 * from the workspace viewport; moving a bar calls editor_.scrollTo. While a hand cursor shows, the
 * tool's cursor waits in toolCursor_.
 */
#include "editor/ui/ViewArea.h"

#include "editor/Editor.h"
#include "editor/ViewDrawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

ViewCanvas::ViewCanvas(Editor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ViewCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Workspace& w = editor_.workspace();
    const viewdrawing::Look look{w.viewOptions.grid, w.viewOptions.checkerboard,
                                 w.doc.transparentColor,
                                 Colour::fromQColor(palette().window().color())};
    viewdrawing::paint(painter, w.doc.workImage, w.mapping(), look, event->rect());
    if (overlay_)
        overlay_(painter);
}

void ViewCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The cursor is saved only when Space is not held, because pressing Space already saved it.
    if (event->button() == Qt::MiddleButton || (spaceHeld_ && event->button() == Qt::LeftButton)) {
        if (!spaceHeld_)
            toolCursor_ = cursor();
        dragging_ = true;
        dragFrom_ = at;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    emit pressed(mouseButtonOf(event->button()), event->modifiers(), at);
}

void ViewCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        // The scroll is the pointer's movement reversed: dragging 10 pixels right scrolls by (-10,
        // 0), so the image follows the hand.
        editor_.scrollBy(dragFrom_ - at);
        dragFrom_ = at;
        return;
    }
    emit moved(mouseButtonOf(event->buttons()), event->modifiers(), at);
}

void ViewCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        dragging_ = false;
        // If Space is still down, the open hand comes back; otherwise the tool's cursor does.
        if (spaceHeld_)
            setCursor(Qt::OpenHandCursor);
        else
            setCursor(toolCursor_);
        return;
    }
    emit released(mouseButtonOf(event->button()), event->modifiers(), event->position().toPoint());
}

void ViewCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double-clicks during a pan or with the middle button reach no tool.
    if (event->button() == Qt::MiddleButton || spaceHeld_)
        return;
    emit doubleClicked(mouseButtonOf(event->button()), event->position().toPoint());
}

void ViewCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // One step for each notch of 120; a fine wheel's smaller turns add up.
        wheelRest_ += angle.y() != 0 ? angle.y() : angle.x();
        const int steps = wheelRest_ / 120;
        wheelRest_ -= steps * 120;
        if (steps != 0)
            editor_.wheelZoom(steps, event->position().toPoint());
        event->accept();
        return;
    }
    // A notch scrolls three rows of 16 pixels, as a text view would.
    const int step = 48;
    // A pixel delta is used when the device gives one. Otherwise one notch of 120 scrolls by -48
    // pixels.
    QPoint by = event->pixelDelta().isNull() ? -angle * step / 120 : -event->pixelDelta();
    if (event->modifiers() & Qt::ShiftModifier)
        by = QPoint(by.y() != 0 ? by.y() : by.x(), 0);
    editor_.scrollBy(by);
    event->accept();
}

void ViewCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // Auto-repeat is ignored, so toolCursor_ is not overwritten with the open-hand cursor.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            if (!dragging_)
                toolCursor_ = cursor();
            setCursor(Qt::OpenHandCursor);
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void ViewCanvas::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            spaceHeld_ = false;
            // Releasing Space mid-drag leaves the closed hand showing. The mouse release then
            // restores the tool's cursor.
            if (!dragging_)
                setCursor(toolCursor_);
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

ViewArea::ViewArea(Editor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), canvas_(new ViewCanvas(editor, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    canvas_->setObjectName(QStringLiteral("picContainer"));
    horizontal_->hide();
    vertical_->hide();
    connect(horizontal_, &QScrollBar::valueChanged, this,
            [this](int x) { editor_.scrollTo(QPoint(x, editor_.workspace().scroll.y())); });
    connect(vertical_, &QScrollBar::valueChanged, this,
            [this](int y) { editor_.scrollTo(QPoint(editor_.workspace().scroll.x(), y)); });
}

void ViewArea::syncFromEditor() {
    const Workspace& w = editor_.workspace();
    const zoom::Viewport& v = w.viewport;
    const QSize content = w.mapping().viewSize();
    const int bar = zoom::scrollBarExtent;
    move(w.view.position);
    resize(v.visible + QSize(v.verticalBar ? bar : 0, v.horizontalBar ? bar : 0));
    canvas_->setGeometry(QRect(QPoint(0, 0), v.visible));
    // The blockers stop setRange and setValue from emitting valueChanged, which would call
    // scrollTo again.
    const QSignalBlocker blockH(horizontal_);
    const QSignalBlocker blockV(vertical_);
    horizontal_->setVisible(v.horizontalBar);
    vertical_->setVisible(v.verticalBar);
    horizontal_->setGeometry(0, v.visible.height(), v.visible.width(), bar);
    vertical_->setGeometry(v.visible.width(), 0, bar, v.visible.height());
    // The range is how far the content overhangs the view: content 800 wide and visible 500 gives
    // 0 to 300.
    horizontal_->setRange(0, std::max(0, content.width() - v.visible.width()));
    vertical_->setRange(0, std::max(0, content.height() - v.visible.height()));
    horizontal_->setPageStep(v.visible.width());
    vertical_->setPageStep(v.visible.height());
    // One arrow step moves one cell, and at least one pixel.
    horizontal_->setSingleStep(std::max(1, w.cellSize));
    vertical_->setSingleStep(std::max(1, w.cellSize));
    horizontal_->setValue(w.scroll.x());
    vertical_->setValue(w.scroll.y());
    canvas_->update();
}
