/*
 * Builds the main window's controls at their design positions, sends their input to the Editor and
 * repaints from the Editor's state. The constructor creates the toolbar, the Tools, Icons and
 * Colors frames, the view canvas and the actual-size work image, and wires their signals to Editor
 * slots. It then connects Editor::changed to showChanges and ends with one full syncFromEditor.
 * showChanges does a full sync for selector, label or layout changes; otherwise it updates only
 * the scroll, the changed pixels, the overlay and the slot previews. Several RasterWidgets paint
 * through pointers into the Editor's document images, so those images must stay in place while the
 * window lives.
 */
#include "editor/ui/MainWindow.h"

#include "dialogs/ui/TextDialog.h"
#include "editor/Editor.h"
#include "editor/ViewDrawing.h"
#include "editor/ui/ColoursFrame.h"
#include "editor/ui/PointerStatus.h"
#include "editor/ui/RasterWidget.h"
#include "editor/ui/ToolsFrame.h"
#include "editor/ui/ViewArea.h"
#include "import/ui/ImportWindow.h"
#include "tools/ShapeDrag.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

namespace {
// The client area; it draws the frame around the actual-size work image.
class ClientArea : public QWidget {
public:
    // Holds a reference, so the Editor must outlive this widget.
    explicit ClientArea(const Editor& editor) : editor_(editor) {}
    // Set by the MainWindow constructor to picReal; while it is null, no frame is drawn.
    const QWidget* workImage = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        // When the workspace gives no frame colour, no frame is drawn.
        const std::optional<Colour> frame = editor_.workspace().workFrameColour;
        if (!frame || !workImage)
            return;
        QPainter painter(this);
        painter.setPen(frame->toQColor());
        const QRect r = workImage->geometry();
        // Grows the rect one pixel up and to the left; since a one-pixel drawRect also reaches one
        // past right and bottom, the line falls just outside the image on every side: an image
        // over x 10 to 41 gets edge lines at x 9 and 42.
        painter.drawRect(r.adjusted(-1, -1, 0, 0));
    }

private:
    const Editor& editor_;
};
} // namespace

// The pictures of the toolbar, the tool buttons and the cursors live in the logic library.
static void loadResources() {
    // Must run before anything loads a ":/toolbar/" picture, and it sits outside any namespace, as
    // Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(resources);
}

MainWindow::MainWindow(Editor& editor, QWidget* parent) : QMainWindow(parent), editor_(editor) {
    // Comes first, because buildToolbar and buildHelpButton load their fallback icons from these
    // resources.
    loadResources();
    setWindowTitle(QStringLiteral("Glyphsmith"));
    auto* area = new ClientArea(editor_);
    client_ = area;
    setCentralWidget(client_);
    // The filter passes the client area's resizes and mouse moves on to the Editor (see
    // eventFilter).
    client_->installEventFilter(this);
    client_->setMinimumSize(layout::designClient);

    // The toolbar is a plain child of the client area, not a QMainWindow toolbar, so it is placed
    // and sized by hand (see syncFromEditor).
    Toolbar1 = new QToolBar(client_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setGeometry(0, 0, layout::designClient.width(), layout::toolbarHeight);
    // buildHelpButton runs after buildToolbar, so Help comes after the file and edit buttons.
    buildToolbar();
    buildSelectionControls();
    buildKeys();
    buildHelpButton();

    fra_tools = new QGroupBox(QStringLiteral("Tools"), client_);
    fra_tools->setGeometry(layout::tools);

    viewArea_ = new ViewArea(editor_, client_);
    picContainer = viewArea_->canvas();
    // The canvas calls back into paintOverlay to draw the tool preview, the floating block and the
    // selection outline.
    picContainer->setOverlay([this](QPainter& painter) { paintOverlay(painter); });

    buildIconsFrame();

    fra_colors = new QGroupBox(QStringLiteral("Colors"), client_);
    fra_colors->setGeometry(layout::colors);

    picReal = new RasterWidget(client_);
    picReal->setObjectName(QStringLiteral("picReal"));
    // picReal paints the document's work image through this pointer over the transparent colour as
    // backdrop.
    picReal->setRaster(&editor_.document().workImage);
    picReal->setBackdrop(editor_.document().transparentColor.toQColor());
    picReal->move(layout::workImage.topLeft());
    // From here on, ClientArea draws the work frame around picReal.
    area->workImage = picReal;

    lblNumImg = new QLabel(client_);
    // The image-count label sits 8 pixels below the last row of the work image's design rect.
    lblNumImg->setGeometry(layout::workImage.left(), layout::workImage.bottom() + 8, 200, 16);

    // The canvas takes keyboard focus only when clicked.
    picContainer->setFocusPolicy(Qt::ClickFocus);
    connect(picContainer, &ViewCanvas::pressed, &editor_, &Editor::viewPressed);
    connect(picContainer, &ViewCanvas::moved, &editor_, &Editor::viewMoved);
    connect(picContainer, &ViewCanvas::released, &editor_, &Editor::viewReleased);
    // A quick second click is a press like any other to the tools.
    connect(picContainer, &ViewCanvas::doubleClicked, &editor_,
            [this](MouseButton button, QPoint at) { editor_.viewPressed(button, {}, at); });
    connect(
        picReal, &RasterWidget::moved, &editor_,
        [this](MouseButton, Qt::KeyboardModifiers, QPoint at) { editor_.workImageHovered(at); });
    // With mouse tracking the client area receives moves with no button held, and the event filter
    // turns each one into pointerLeftView.
    client_->setMouseTracking(true);
    new ToolsFrame(editor_, picContainer, fra_tools);
    buildEffectsMenu();
    // Owned by fra_colors as its Qt parent; no pointer is kept because the frame wires itself to
    // the Editor.
    new ColoursFrame(editor_, fra_colors);
    statusBar()->addWidget(new PointerStatus(editor_), 1);
    buildViewControls();

    connect(&editor_, &Editor::changed, this, &MainWindow::showChanges);
    // Closes any import windows and rejects any text dialogs found among this window's children.
    connect(&editor_, &Editor::closeSecondaryWindows, this, [this] {
        for (ImportWindow* importWindow : findChildren<ImportWindow*>())
            importWindow->close();
        for (TextDialog* textDialog : findChildren<TextDialog*>())
            textDialog->reject();
    });
    // Starts at the design size; the full sync then fills every control from the Editor.
    resize(layout::designClient);
    syncFromEditor();
}

void MainWindow::buildIconsFrame() {
    fra_icons = new QGroupBox(QStringLiteral("Icons"), client_);
    fra_icons->setGeometry(layout::icons);

    auto* lbl_mode = new QLabel(QStringLiteral("Design Mode"), fra_icons);
    lbl_mode->move(8, 24);
    cbo_mode = new QComboBox(fra_icons);
    cbo_mode->setObjectName(QStringLiteral("cbo_mode"));
    cbo_mode->addItems(iconmode::names);
    cbo_mode->setGeometry(96, 20, 97, 24); // wide enough for "MultiImage" in the desktop font
    // activated fires only on a user's choice, so the index set in syncFromEditor does not call
    // chooseMode.
    connect(cbo_mode, &QComboBox::activated, &editor_, &Editor::chooseMode);

    // Each slot preview paints its document slot image by pointer over the transparent colour.
    const auto slotRaster = [this](SlotKind kind, QPoint at, const char* name) {
        auto* widget = new RasterWidget(fra_icons);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setRaster(&editor_.document().slot(kind).image);
        widget->setBackdrop(editor_.document().transparentColor.toQColor());
        widget->move(at);
        return widget;
    };
    picReal32 = slotRaster(SlotKind::Large, {8, 56}, "picReal32");
    picReal16 = slotRaster(SlotKind::Small, {64, 72}, "picReal16");
    PicRealAny = slotRaster(SlotKind::Custom, {120, 48}, "PicRealAny");
    // Switched to customPreview_, which refreshCustomPreview fills, in place of the Custom slot
    // image itself.
    PicRealAny->setRaster(&customPreview_);

    const auto selector = [this](SlotKind kind, const QString& caption, int x, const char* name) {
        auto* button = new QRadioButton(caption, fra_icons);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 96, 56, 20);
        // toggled fires both for the button turned off and for the one turned on; only the one
        // turned on selects its slot.
        connect(button, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                editor_.selectSlot(kind);
        });
        return button;
    };
    opt32 = selector(SlotKind::Large, QStringLiteral("32x32"), 8, "opt32");
    opt16 = selector(SlotKind::Small, QStringLiteral("16x16"), 64, "opt16");
    optAny = selector(SlotKind::Custom, editor_.document().customCaption(), 120, "optAny");
    // Made wider than the two fixed-size selectors for the Custom caption.
    optAny->setGeometry(120, 96, 76, 20);
    optAny->setToolTip(QStringLiteral("Double click to change the size"));
    // Filtered so that a double-click reaches customSelectorDoubleClicked (see eventFilter).
    optAny->installEventFilter(this);

    lblPath = new QLabel(fra_icons);
    lblPath->setGeometry(8, 112, 185, 16);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Resizes while minimized are not passed on, so the Editor keeps the last real size.
    if (watched == client_ && event->type() == QEvent::Resize && !isMinimized()) {
        editor_.windowResized(client_->size());
        // Returning false lets the client area handle the resize as usual.
        return false;
    }
    if (watched == client_ && event->type() == QEvent::MouseMove) {
        // A move that reaches the client area itself, rather than the canvas, means the pointer is
        // outside the view.
        editor_.pointerLeftView();
        return false;
    }
    // A double-click on the enabled Custom selector is consumed so the radio button does not also
    // handle it; on a disabled one it falls through.
    if (watched == optAny && event->type() == QEvent::MouseButtonDblClick && optAny->isEnabled()) {
        editor_.customSelectorDoubleClicked();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::startUp(const QStringList& arguments) {
    editor_.startUp(arguments);
    // After start-up the Editor gets the current client size, then a full sync shows the result.
    editor_.windowResized(client_->size());
    syncFromEditor();
}

void MainWindow::showChanges(const Changes& changes) {
    // The marching timer and the title follow every change, whatever else it carries.
    showSelectionChanges(changes);
    showTitle();
    // These changes can move, enable or relabel controls, so a full sync runs and the finer steps
    // below are skipped.
    if (changes.flags & (ChangeFlags(Change::Selectors) | Change::Labels | Change::Layout)) {
        syncFromEditor();
        return;
    }
    if (changes.has(Change::Scrolled))
        viewArea_->syncFromEditor();
    if (changes.has(Change::Pixels))
        showViewChange(changes.viewRect);
    if (changes.has(Change::Overlay))
        picContainer->update(changes.overlayRect.isNull()
                                 ? picContainer->rect()
                                 : editor_.workspace().mapping().visibleRect(changes.overlayRect));
    // Slot changes refresh the work image, both fixed-size previews and the scaled Custom preview.
    if (changes.has(Change::Slots)) {
        picReal->refresh();
        for (RasterWidget* widget : {picReal16, picReal32})
            widget->refresh();
        refreshCustomPreview();
    }
}

void MainWindow::syncFromEditor() {
    const ModeRule enabled = editor_.workspace().enabledSelectors();
    const SlotKind selected = editor_.workspace().selectors.selected;
    {
        // The blockers hold back the selectors' and the combo's signals while they are set, so
        // these changes do not come back as selectSlot or chooseMode calls; they release at the
        // closing brace.
        const QSignalBlocker blocks[] = {QSignalBlocker(opt16), QSignalBlocker(opt32),
                                         QSignalBlocker(optAny), QSignalBlocker(cbo_mode)};
        opt16->setEnabled(enabled.small);
        opt32->setEnabled(enabled.large);
        optAny->setEnabled(enabled.custom);
        opt16->setChecked(selected == SlotKind::Small);
        opt32->setChecked(selected == SlotKind::Large);
        optAny->setChecked(selected == SlotKind::Custom);
        cbo_mode->setCurrentIndex(iconmode::listIndex(editor_.document().iconMode));
    }
    optAny->setText(editor_.document().customCaption());
    // A file with images that no slot edits says so where the path stands; the path then shows
    // as the label's tool tip and in the title.
    const QString kept = keptImagesLabel(editor_.document().kept);
    lblPath->setText(kept.isEmpty() ? editor_.workspace().pathLabel : kept);
    lblPath->setToolTip(kept.isEmpty() ? QString() : editor_.workspace().pathLabel);
    lblNumImg->setText(editor_.workspace().imageCountLabel);
    showTitle();

    // Moves the Icons and Colors frames to the workspace layout's positions and stretches the
    // toolbar to the client width.
    const WindowLayout& l = editor_.workspace().windowLayout;
    fra_icons->move(l.icons.topLeft());
    fra_colors->move(l.colors.topLeft());
    Toolbar1->resize(client_->width(), layout::toolbarHeight);
    viewArea_->syncFromEditor();
    syncViewControls();
    // The work image and the slot previews are redrawn from their images whatever changed.
    for (RasterWidget* widget : {picReal, picReal16, picReal32})
        widget->refresh();
    refreshCustomPreview();
    placeScratchRasters();
    // Repaints the client area so ClientArea redraws the work frame around picReal in its new
    // place.
    client_->update();
}

void MainWindow::paintOverlay(QPainter& painter) const {
    const Overlay& overlay = editor_.tools().overlay();
    const ViewMapping mapping = editor_.workspace().mapping();
    painter.save();
    // Shifting by the scroll lets the preview cells, the block and the outline be drawn at their
    // unscrolled view positions.
    painter.translate(-mapping.scroll);
    const QColor preview = overlay.previewColour.toQColor();
    for (const QRect& rect : shapes::viewRects(overlay.previewCells, mapping))
        painter.fillRect(rect, preview);
    const AreaSelection& selection = editor_.selection();
    if (selection.blockFloats()) {
        // The block being dragged or pasted, over the view by its alpha.
        const QRect& outline = *selection.outline();
        // The block image is drawn into the outline minus its top row and left column, scaled to
        // fit that rect.
        painter.drawImage(outline.adjusted(1, 1, 0, 0), selection.block().picCB);
    }
    // An empty outline draws nothing; the dash pattern follows the selection's march phase.
    if (selection.outline() && !selection.outline()->isEmpty())
        viewdrawing::paintMarchingOutline(painter, *selection.outline(), selection.marchPhase());
    painter.restore();
}

void MainWindow::showViewChange(const QRect& rect) {
    // Only the visible part of the changed document rect is repainted.
    picContainer->update(editor_.workspace().mapping().visibleRect(rect));
    // Pixel changes in the view come with the same change in the work image; the slots follow
    // only when the work image is copied back.
    picReal->refresh();
}

// quitting_ accepts at once when the exit sequence has already run; otherwise exitRequested
// decides, and a false answer keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    // While the import window waits, the close box closes it as Cancel would; the main window
    // stays until the command that opened it has finished.
    if (quitting_ || editor_.exitRequested())
        event->accept();
    else
        event->ignore();
}
