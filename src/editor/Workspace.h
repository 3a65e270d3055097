#pragma once

#include "edit/History.h"
#include "editor/Changes.h"
#include "editor/ExpandedView.h"
#include "editor/Layout.h"
#include "editor/ViewZoom.h"
#include "model/IconDocument.h"
#include "model/ViewMapping.h"

#include <QRect>
#include <functional>
#include <optional>

// The document and how it is shown: the slots, the work image, the expanded view and the window
// layout, the selected slot, the history, and the one commit step every edit ends with.
class Workspace {
public:
    Workspace(ChangeLog& log, Colour windowBackground);

    IconDocument doc;
    ExpandedView view;
    int cellSize = 10; // view pixels per image pixel
    // What the Icons frame shows: the file's path and the number of images it declared.
    QString pathLabel = QStringLiteral("Untitled");
    QString imageCountLabel;
    WindowLayout windowLayout;
    UndoHistory history;
    // Selectors opt16, opt32, optAny: the one selected. Which are enabled follows iconMode.
    struct Selectors {
        SlotKind selected = SlotKind::Large;
    } selectors;
    // The frame drawn on the window around picReal by the last repaint with a grid.
    std::optional<Colour> workFrameColour;
    // Runs after every slot switch: the area tool re-arms itself there.
    std::function<void()> afterSlotSwitch;

    // How the view is shown; kept between runs by the editor.
    struct ViewOptions {
        bool grid = true;
        bool checkerboard = true;  // transparent pixels over a checkerboard
        bool darkPreviews = false; // the actual-size previews over a dark background
    } viewOptions;
    // The zoom: a fixed cell size, or none for "Fit".
    std::optional<int> fixedCellSize;
    // The view position at the visible part's top-left corner, and where the view stands.
    QPoint scroll;
    zoom::Viewport viewport;

    ViewMapping mapping() const { return {cellSize, doc.workImage.size(), scroll}; }
    ModeRule enabledSelectors() const { return iconmode::rule(doc.iconMode); }

    // The colour the view shows at view position `at`; none on a grid line or off the image.
    std::optional<Colour> colourShownAt(QPoint at) const;
    // The whole view repainted from the work image, and the work image copied into the slot.
    void redrawView();
    // The whole view repainted from the work image alone: for a zoom, which changes no pixel.
    void repaintView();
    // The view repainted for a block of cells that a tool changed in the work image.
    void showCells(const QRect& cells);
    // The end of every edit: the work image becomes a history state and the slot's picture, and
    // the icon is modified. `changedCells` is the block the edit changed, or empty when it does
    // not know.
    void commit(const QRect& changedCells = {});
    // A history state of the work image and the file's other images, without marking the icon
    // modified.
    void recordState(const QRect& changedCells = {});
    void restartHistory();
    void copyWorkImageToSlot();
    void undo();
    void redo();

    void windowResized(QSize client);
    void chooseMode(int listIndex);
    void setMode(IconMode mode);
    // A selector becomes selected; nothing happens if it already is.
    void selectSlot(SlotKind kind);
    // The switch runs even for the current slot.
    void reselectSlot(SlotKind kind);
    void setCustomSize(QSize size);
    // The work image of the Custom slot took another size: the custom size follows it and the
    // view is fitted to it again, as after a switch to the slot, but the history goes on.
    void showResizedImage();

    // Zoom in or out one fixed size, or back to "Fit". The image pixel under `anchor` (a point
    // of the visible part) stays there; without one, the pixel at the centre.
    void zoomIn(std::optional<QPoint> anchor = std::nullopt);
    void zoomOut(std::optional<QPoint> anchor = std::nullopt);
    void zoomToFit();
    // Scrolls the view so that view position `to` shows at the visible part's top-left corner.
    void scrollTo(QPoint to);
    // Runs after a zoom with the mapping before it: the selection's outline follows its cells.
    std::function<void(const ViewMapping& before)> afterZoom;

private:
    void refit(QSize image);
    void zoomTo(std::optional<int> fixed, std::optional<QPoint> anchor);
    void placeView();
    void showHistoryStep(const std::optional<QImage>& image);
    // The file's other images as a history state holds them, shared with the last state when
    // they have not changed since.
    KeptImages keptImages() const;

    ChangeLog& log_;
};
