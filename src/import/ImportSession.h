#pragma once

#include "import/ImportRequest.h"
#include "model/AppError.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <variant>

class Messages;

enum class ImportMode { Resize, Stretch };

// One run of the import window without its widgets: the picture, the rectangle dragged over it,
// the two previews and the result. The viewer and the option panel forward their events here
// and show what it holds; tests drive the same calls with picture coordinates.
class ImportSession {
public:
    // The run over the request's picture, or the error that keeps the viewer from opening.
    static std::variant<ImportSession, AppError> open(const ImportRequest& request,
                                                      Messages& messages);

    // Pointer events on picInner, in picture pixels.
    void picturePressed(QPoint pointer);
    void pictureMoved(QPoint pointer);
    void pictureReleased();
    // "Select all".
    void selectWholePicture();
    // "Import": true when the run has finished with a result.
    bool importSelection();
    void selectMode(ImportMode mode) { mode_ = mode; }
    // The close box: the run ends and nothing is imported.
    void close() { finished_ = true; }

    const QImage& picture() const { return picture_; }
    QSize target() const { return target_; }
    bool clipboardMode() const { return clipboardMode_; }
    Colour windowBackground() const { return windowBackground_; }
    ImportMode mode() const { return mode_; }

    // shRect, in picture pixels.
    QRect selection() const { return selection_; }
    bool selectionVisible() const { return selectionVisible_; }
    bool dragging() const { return dragging_; }

    // picRatio and picFill, both W x H. They are always drawn but shown only while small.
    const QImage& picRatio() const { return picRatio_; }
    const QImage& picFill() const { return picFill_; }
    bool previewsVisible() const;

    bool finished() const { return finished_; }
    // Set by a successful "Import"; empty after the close box.
    const std::optional<ImportResult>& result() const { return result_; }

private:
    ImportSession(const ImportRequest& request, QImage picture, Messages& messages);
    void drawPreviews(const QRect& area, bool keepProportions);
    ImportResult clipboardResult() const;

    Messages* messages_;
    QImage picture_;
    QSize target_;
    Colour windowBackground_;
    Colour backgroundColor_;
    bool clipboardMode_;
    ImportMode mode_ = ImportMode::Resize;

    QPoint anchor_;
    QPoint current_;
    bool dragging_ = false;
    QRect selection_;
    bool selectionVisible_ = false;
    bool areaChosen_ = false;

    QImage picRatio_;
    QImage picFill_;

    bool finished_ = false;
    std::optional<ImportResult> result_;
};
