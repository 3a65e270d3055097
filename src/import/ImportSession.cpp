#include "import/ImportSession.h"

#include "import/ImportGeometry.h"
#include "model/Raster.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
// Beyond this side the previews would not fit the option panel; they are still drawn.
constexpr int largestShownPreview = 64;

// The smallest top-left part of `preview` that holds every pixel differing from `background`.
QSize extentOfContent(const QImage& preview, Colour background) {
    const QRgb backgroundRgb = background.toQRgb();
    int extentX = 0;
    int extentY = 0;
    for (int y = 0; y < preview.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(preview.constScanLine(y));
        for (int x = preview.width() - 1; x >= 0; --x) {
            if ((line[x] | 0xFF000000u) != backgroundRgb) {
                extentX = std::max(extentX, x + 1);
                extentY = y + 1;
                break;
            }
        }
    }
    return {extentX, extentY};
}
} // namespace

std::variant<ImportSession, AppError> ImportSession::open(const ImportRequest& request,
                                                          Messages& messages) {
    if (request.picture.isNull())
        return errors::make(errors::invalidPicture);
    try {
        QImage picture = raster::asRgb32(request.picture);
        if (picture.isNull())
            return errors::make(errors::outOfMemory);
        ImportSession session(request, std::move(picture), messages);
        if (session.picRatio_.isNull() || session.picFill_.isNull())
            return errors::make(errors::outOfMemory);
        return session;
    } catch (const std::bad_alloc&) {
        return errors::make(errors::outOfMemory);
    }
}

ImportSession::ImportSession(const ImportRequest& request, QImage picture, Messages& messages)
    : messages_(&messages), picture_(std::move(picture)), target_(request.target),
      windowBackground_(request.windowBackground), backgroundColor_(request.backgroundColor),
      clipboardMode_(request.clipboardMode),
      picRatio_(raster::filled(request.target, request.windowBackground)),
      picFill_(raster::filled(request.target, request.windowBackground)) {}

bool ImportSession::previewsVisible() const {
    return target_.width() <= largestShownPreview && target_.height() <= largestShownPreview;
}

void ImportSession::picturePressed(QPoint pointer) {
    anchor_ = current_ = importgeometry::clampToPicture(pointer, picture_.size());
    selection_ = QRect(anchor_, QSize(0, 0));
    dragging_ = true;
}

void ImportSession::pictureMoved(QPoint pointer) {
    current_ = importgeometry::clampToPicture(pointer, picture_.size());
    if (!dragging_)
        return;
    // The corner follows the pointer even while one side is still zero, so a thin rectangle is
    // drawn where the pointer is rather than where the previous drag left it.
    selection_ = QRect(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y()),
                       std::abs(anchor_.x() - current_.x()), std::abs(anchor_.y() - current_.y()));
    selectionVisible_ = true;
}

void ImportSession::pictureReleased() {
    dragging_ = false;
    // A click or a one-pixel line is no area: the previews stay as they were.
    if (selection_.width() < 2 || selection_.height() < 2)
        return;
    // A pasted area always fills the slot; only the whole picture keeps its proportions there.
    drawPreviews(selection_, !clipboardMode_);
    areaChosen_ = true;
}

void ImportSession::selectWholePicture() {
    selection_ = picture_.rect();
    selectionVisible_ = true;
    drawPreviews(selection_, true);
    areaChosen_ = true;
}

void ImportSession::drawPreviews(const QRect& area, bool keepProportions) {
    const QRect whole(QPoint(0, 0), target_);
    picRatio_.fill(windowBackground_.toQRgb());
    raster::stretchDraw(
        picRatio_, keepProportions ? importgeometry::resizePlacement(area.size(), target_) : whole,
        picture_, area);
    raster::stretchDraw(picFill_, whole, picture_, area);
}

bool ImportSession::importSelection() {
    if (finished_)
        return true;
    if (!areaChosen_) {
        messages_->inform(QStringLiteral("Select an Area to Import."));
        return false;
    }
    if (clipboardMode_) {
        result_ = clipboardResult();
    } else {
        result_ = ImportResult{};
        result_->work = (mode_ == ImportMode::Resize ? picRatio_ : picFill_).copy();
    }
    finished_ = true;
    return true;
}

ImportResult ImportSession::clipboardResult() const {
    ImportResult result;
    if (mode_ == ImportMode::Resize) {
        // The paste keeps the picture's own size: the background bands right of and below it go.
        const QSize extent = extentOfContent(picRatio_, windowBackground_);
        // A preview of nothing but background has no extent; the block is then the whole
        // preview, all of it transparent, instead of an empty raster.
        result.picCB = extent.isEmpty() ? picRatio_.copy() : picRatio_.copy(QRect({0, 0}, extent));
    } else {
        result.picCB = picFill_.copy();
    }
    raster::MaskAndSprite split = raster::maskAndSprite(result.picCB, backgroundColor_);
    result.picCBmask = std::move(split.mask);
    result.picCBsprite = std::move(split.sprite);
    return result;
}
