#include "editor/Workspace.h"

#include "model/Raster.h"

#include <algorithm>

namespace {
constexpr ChangeFlags everythingShown = ChangeFlags(Change::Selectors) | Change::Labels |
                                        Change::Layout | Change::Slots | Change::Tools;
// Whether two lists hold the same images: a list is only ever copied, shrunk or replaced, so
// equal blocks share their bytes.
bool sameImages(const KeptImages& held, const std::vector<KeptEntry>& kept) {
    if (!held)
        return kept.empty();
    return std::equal(held->begin(), held->end(), kept.begin(), kept.end(),
                      [](const KeptEntry& a, const KeptEntry& b) {
                          return a.width == b.width && a.height == b.height &&
                                 a.block.size() == b.block.size() &&
                                 a.block.constData() == b.block.constData();
                      });
}
} // namespace

Workspace::Workspace(ChangeLog& log, Colour windowBackground) : log_(log) {
    doc.transparentColor = windowBackground;
    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
        doc.slot(kind).image = raster::cleared(doc.slotSize(kind));
    doc.workImage = raster::cleared({32, 32});
    view.background = windowBackground;
    view.position = layout::designView.topLeft();
    view.raster = raster::filled(layout::designView.size(), windowBackground, QImage::Format_RGB32);
}

void Workspace::redrawView() {
    repaintView();
    copyWorkImageToSlot();
}

void Workspace::repaintView() {
    const std::optional<Colour> frame = view.paint(doc.workImage, mapping());
    if (frame)
        workFrameColour = frame;
    log_.addPixels(view.raster.rect() | QRect(QPoint(0, 0), mapping().viewSize()));
}

std::optional<Colour> Workspace::colourShownAt(QPoint at) const {
    // The pixel of the cell under the pointer: on a grid line, or off the image, there is none.
    const std::optional<QPoint> cell = mapping().cellAt(at);
    if (!cell || !doc.workImage.rect().contains(*cell))
        return std::nullopt;
    return pixels::picked(raster::pixelAt(doc.workImage, cell->x(), cell->y()),
                          doc.transparentColor);
}

void Workspace::showCells(const QRect& cells) {
    const QRect painted = view.paintCells(doc.workImage, mapping(), cells);
    // A zoomed view keeps no raster: it is drawn from the work image where it changed.
    log_.addPixels(painted.isEmpty() ? mapping().viewRect(cells.intersected(doc.workImage.rect()))
                                     : painted);
}

void Workspace::commit(const QRect& changedCells) {
    recordState(changedCells);
    copyWorkImageToSlot();
    doc.modified = true;
}

void Workspace::recordState(const QRect& changedCells) {
    // The work image has no separate drawing surface: what was drawn is already committed. The
    // history compares the whole image only where the edit does not say which cells it changed.
    history.recordState(doc.workImage,
                        changedCells.isEmpty() ? std::nullopt : std::optional<QRect>(changedCells),
                        keptImages());
    log_.add(Change::Tools);
}

void Workspace::restartHistory() {
    history.clearHistory();
    recordState();
}

void Workspace::copyWorkImageToSlot() {
    ImageSlot& slot = doc.slot(selectors.selected);
    // Selecting a slot copies it out and back unchanged; only a change makes it an image to save.
    if (!slot.drawn && slot.image != doc.workImage)
        slot.drawn = true;
    slot.image = doc.workImage.copy();
    slot.hasPicture = true;
    log_.add(Change::Slots);
}

void Workspace::undo() {
    showHistoryStep(history.undo());
}

void Workspace::redo() {
    showHistoryStep(history.redo());
}

KeptImages Workspace::keptImages() const {
    const KeptImages& last = history.currentKept();
    if (sameImages(last, doc.kept))
        return last;
    return doc.kept.empty() ? nullptr : std::make_shared<const std::vector<KeptEntry>>(doc.kept);
}

void Workspace::showHistoryStep(const std::optional<QImage>& image) {
    if (image && !sameImages(history.currentKept(), doc.kept)) {
        const KeptImages& kept = history.currentKept();
        doc.kept = kept ? *kept : std::vector<KeptEntry>();
        log_.add(Change::Labels);
    }
    if (image) {
        const bool resized = image->size() != doc.workImage.size();
        doc.workImage = *image;
        if (resized)
            showResizedImage();
        else
            redrawView();
    }
    log_.add(ChangeFlags(Change::Tools) | Change::Focus);
}

void Workspace::refit(QSize image) {
    if (fixedCellSize) {
        // A magnified view is drawn from the work image, part by part: it keeps no raster.
        cellSize = *fixedCellSize;
        view.raster = QImage();
        view.picture = QImage();
    } else {
        const Fit fitted = fit(image, windowLayout.availableArea());
        cellSize = fitted.cellSize;
        view.resize(fitted.viewSize);
    }
    placeView();
}

void Workspace::placeView() {
    const QSize content = mapping().viewSize();
    // A fitted view fills the available area with its cells; the grid's closing line, one pixel
    // past it, lies in the margin rather than under scroll bars.
    viewport = zoom::place(content, windowLayout.availableArea() + QSize(1, 1));
    scroll = zoom::clampScroll(scroll, content, viewport.visible);
}

void Workspace::zoomIn(std::optional<QPoint> anchor) {
    zoomTo(zoom::larger(cellSize), anchor);
}

void Workspace::zoomOut(std::optional<QPoint> anchor) {
    zoomTo(zoom::smaller(cellSize), anchor);
}

void Workspace::zoomToFit() {
    zoomTo(std::nullopt, std::nullopt);
}

void Workspace::zoomTo(std::optional<int> fixed, std::optional<QPoint> anchor) {
    const ViewMapping before = mapping();
    const QSize visibleBefore = viewport.visible;
    fixedCellSize = fixed;
    refit(doc.workImage.size());
    // The keys keep the pixel at the centre at the centre, though the visible part may grow.
    const auto centre = [](QSize visible) {
        return QPoint(visible.width() / 2, visible.height() / 2);
    };
    const QPoint from = anchor.value_or(centre(visibleBefore));
    const QPoint to = anchor.value_or(centre(viewport.visible));
    scroll =
        zoom::clampScroll(zoom::anchoredScroll(before.scroll, from, to, before.cellSize, cellSize),
                          mapping().viewSize(), viewport.visible);
    if (!fixedCellSize)
        view.clearDrawing();
    repaintView();
    if (afterZoom)
        afterZoom(before);
    log_.add(ChangeFlags(Change::Layout) | Change::Overlay | Change::Status);
}

void Workspace::scrollTo(QPoint to) {
    const QPoint clamped = zoom::clampScroll(to, mapping().viewSize(), viewport.visible);
    if (clamped == scroll)
        return;
    scroll = clamped;
    log_.add(Change::Scrolled);
}

void Workspace::windowResized(QSize client) {
    windowLayout.arrange(client);
    view.position.setX(WindowLayout::viewLeft());
    refit(doc.slotSize(selectors.selected));
    redrawView();
    log_.add(everythingShown);
}

void Workspace::chooseMode(int listIndex) {
    if (const std::optional<IconMode> mode = iconmode::fromListIndex(listIndex))
        setMode(*mode);
}

void Workspace::setMode(IconMode mode) {
    doc.iconMode = mode;
    selectSlot(enabledSelectors().selected);
    log_.add(everythingShown);
}

void Workspace::selectSlot(SlotKind kind) {
    if (selectors.selected == kind)
        return;
    reselectSlot(kind);
}

void Workspace::reselectSlot(SlotKind kind) {
    selectors.selected = kind;
    ImageSlot& target = doc.slot(kind);
    if (kind == SlotKind::Custom)
        target.image = raster::resizedBox(target.image, doc.customSize());
    doc.workImage = target.image.copy();
    refit(doc.workImage.size());
    restartHistory();

    if (kind == SlotKind::Custom)
        view.removePicture();
    view.clearDrawing();
    redrawView();
    view.storePicture();
    if (afterSlotSwitch)
        afterSlotSwitch();
    log_.add(everythingShown);
}

void Workspace::showResizedImage() {
    setCustomSize(doc.workImage.size());
    refit(doc.workImage.size());
    view.removePicture();
    view.clearDrawing();
    redrawView();
    view.storePicture();
    if (afterSlotSwitch)
        afterSlotSwitch();
    log_.add(everythingShown);
}

void Workspace::setCustomSize(QSize size) {
    doc.customWidth = size.width();
    doc.customHeight = size.height();
    log_.add(Change::Labels);
}
