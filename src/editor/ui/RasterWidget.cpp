#include "editor/ui/RasterWidget.h"

#include "editor/ViewDrawing.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
MouseButton mouseButton(Qt::MouseButtons buttons) {
    if (buttons == Qt::LeftButton)
        return MouseButton::Left;
    if (buttons == Qt::RightButton)
        return MouseButton::Right;
    if (buttons == Qt::MiddleButton)
        return MouseButton::Middle;
    return MouseButton::None;
}
} // namespace

RasterWidget::RasterWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void RasterWidget::setRaster(const QImage* raster) {
    raster_ = raster;
    refresh();
}

void RasterWidget::refresh(const QRect& rect) {
    if (raster_ && raster_->size() != size())
        resize(raster_->size());
    if (rect.isNull())
        update();
    else
        update(rect);
}

void RasterWidget::setBackdrop(std::optional<QColor> backdrop) {
    if (backdrop_ == backdrop)
        return;
    backdrop_ = backdrop;
    update();
}

void RasterWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, backdrop_ ? QBrush(*backdrop_) : palette().window());
    if (raster_)
        painter.drawImage(dirty, *raster_, dirty);
    if (overlay_)
        overlay_(painter);
}

void RasterWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(mouseButton(event->button()), event->modifiers(), event->position().toPoint());
}

void RasterWidget::mouseMoveEvent(QMouseEvent* event) {
    emit moved(mouseButton(event->buttons()), event->modifiers(), event->position().toPoint());
}

void RasterWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(mouseButton(event->button()), event->modifiers(), event->position().toPoint());
}

void RasterWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(mouseButton(event->button()), event->position().toPoint());
}
