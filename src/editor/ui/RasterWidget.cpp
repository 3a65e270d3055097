/*
 * Draws a raster one-to-one over a backdrop colour, with an optional overlay painted on top. It
 * turns Qt mouse events into signals carrying the editor's MouseButton, the modifiers and the
 * point. The widget resizes itself to the raster on refresh and repaints only the dirty rectangle.
 */
#include "editor/ui/RasterWidget.h"

#include <QMouseEvent>
#include <QPainter>

RasterWidget::RasterWidget(QWidget* parent) : QWidget(parent) {
    // Opaque painting holds because paintEvent fills the whole dirty rectangle before drawing the
    // raster.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void RasterWidget::setRaster(const QImage* raster) {
    raster_ = raster;
    refresh();
}

void RasterWidget::refresh(const QRect& rect) {
    // With no raster set, the widget keeps its current size.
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
    // Source and target rectangles are the same because the widget is kept at the raster's size.
    if (raster_)
        painter.drawImage(dirty, *raster_, dirty);
    if (overlay_)
        overlay_(painter);
}

void RasterWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(mouseButtonOf(event->button()), event->modifiers(), event->position().toPoint());
}

void RasterWidget::mouseMoveEvent(QMouseEvent* event) {
    emit moved(mouseButtonOf(event->buttons()), event->modifiers(), event->position().toPoint());
}

void RasterWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(mouseButtonOf(event->button()), event->modifiers(), event->position().toPoint());
}

void RasterWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(mouseButtonOf(event->button()), event->position().toPoint());
}
