#pragma once

#include "model/MouseButton.h"

#include <QCursor>
#include <QWidget>
#include <functional>

class Editor;
class QPainter;
class QScrollBar;

// The visible part of the view (picContainer): draws it from the editor's work image through the
// view mapping and forwards the pointer, in visible-part coordinates. The wheel scrolls (with
// Shift horizontally) or with Ctrl zooms around the pointer; the middle button, or the left one
// while Space is held, drags the view.
class ViewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ViewCanvas(Editor& editor, QWidget* parent = nullptr);

    // Drawn after the view on every repaint, in visible-part coordinates.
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
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Editor& editor_;
    std::function<void(QPainter&)> overlay_;
    bool spaceHeld_ = false;
    bool dragging_ = false; // the view follows the pointer
    QPoint dragFrom_;
    QCursor toolCursor_; // the cursor to show again when the drag ends
    int wheelRest_ = 0;  // wheel angle not yet turned into a zoom step
};

// The view with its scroll bars, which show when the view is larger than its room.
class ViewArea : public QWidget {
    Q_OBJECT
public:
    explicit ViewArea(Editor& editor, QWidget* parent = nullptr);

    ViewCanvas* canvas() const { return canvas_; }
    // Size, scroll bars and the visible part brought in line with the editor.
    void syncFromEditor();

private:
    Editor& editor_;
    ViewCanvas* canvas_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};
