#pragma once

#include <QWidget>

class Editor;
class QLabel;

// The status line: the cell under the pointer (pointerPosition) and the colour read-out (lblRGB).
class PointerStatus : public QWidget {
    Q_OBJECT
public:
    explicit PointerStatus(Editor& editor, QWidget* parent = nullptr);

private:
    void syncFromEditor();

    Editor& editor_;
    QLabel* pointerPosition;
    QLabel* lblRGB;
};
