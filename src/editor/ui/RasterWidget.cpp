#include "editor/ui/RasterWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}
int heldButtons(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}
int shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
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

void RasterWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (backdrop_)
        painter.fillRect(dirty, backdrop_->toQColor());
    else
        painter.fillRect(dirty, palette().window());
    if (raster_)
        painter.drawImage(dirty, *raster_, dirty);
    if (overlay_)
        overlay_(painter);
}

void RasterWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pressed(buttonCode(event->button()), shiftCode(event->modifiers()), p.x(), p.y());
}

void RasterWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit moved(heldButtons(event->buttons()), shiftCode(event->modifiers()), p.x(), p.y());
}

void RasterWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit released(buttonCode(event->button()), shiftCode(event->modifiers()), p.x(), p.y());
}

void RasterWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit doubleClicked(buttonCode(event->button()), p.x(), p.y());
}
