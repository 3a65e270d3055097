#pragma once

#include "model/Colour.h"
#include "model/MouseButton.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

// A picture box: shows a raster of the editor at actual size and reports pointer events with the
// button pressed or released, or for moves the one button held.
class RasterWidget : public QWidget {
    Q_OBJECT
public:
    explicit RasterWidget(QWidget* parent = nullptr);

    // The raster to show; it must outlive the widget or be replaced before it goes.
    void setRaster(const QImage* raster);
    // Repaints the given raster rectangle, or all of it; resizes to the raster when it changed.
    void refresh(const QRect& rect = {});
    // The colour shown behind the raster's transparent and partly transparent pixels; the
    // window's colour while none is set.
    void setBackdrop(std::optional<QColor> backdrop);
    // Drawn after the raster on every repaint; it never changes the raster's pixels.
    void setOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

signals:
    void pressed(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void moved(MouseButton held, Qt::KeyboardModifiers modifiers, QPoint at);
    void released(MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void doubleClicked(MouseButton button, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QImage* raster_ = nullptr;
    std::function<void(QPainter&)> overlay_;
    std::optional<QColor> backdrop_;
};
