#pragma once

#include <QWidget>

class ImportSession;
class QFrame;
class QScrollBar;

// The viewer: the picture at actual size in a scrolling viewport, with the rectangle the user
// drags over it. It decides nothing; the session does.
class ImportPictureView : public QWidget {
    Q_OBJECT
public:
    ImportPictureView(ImportSession& session, QWidget* parent);

    // Puts the picture where it stays until the user scrolls; the viewer must have its size.
    void placePicture();
    // Lays out the viewport and the scroll bars for the viewer's current size.
    void arrange();
    // Redraws the selection rectangle after the session changed it.
    void showSelection();

signals:
    // A drag ended; the previews may have changed.
    void areaReleased();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollTo();

    ImportSession& session_;
    QFrame* picOuter_;
    QWidget* clip_; // the viewport's inside: the picture is clipped to it
    QWidget* picInner_;
    QWidget* shRect_;
    QScrollBar* hbarScroller_;
    QScrollBar* vbarScroller_;
};
