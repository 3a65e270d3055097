/*
 * Fills the Colors group box with two switchable pages of colour controls and keeps their swatch
 * images in step with the editor's left and right colours. The constructor renders the swatch
 * images into members first, because the swatch widgets are handed pointers to these members
 * rather than images of their own. The palette page is index 0 and the spectrum page is index 1 of
 * a stacked widget, and the corner button flips between them through showPage. Mouse signals from
 * the swatches go straight to Editor slots. On each Editor change that carries Change::Colours,
 * syncFromEditor redraws the images in place and refreshes the widgets that show them.
 */
#include "editor/ui/ColoursFrame.h"

#include "editor/Editor.h"
#include "editor/ui/RasterWidget.h"
#include "model/Raster.h"
#include "tools/ui/ToolCursors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>

namespace {
// Size of the three full swatches on the palette page; their rows start at tops 22, 48 and 74,
// which are 26 pixels apart and leave 6 pixels between swatches.
constexpr QSize swatchSize{32, 20};
// Size of the two small copies of the left and right swatches beside the spectrum.
constexpr QSize miniSwatchSize{16, 16};
const QString doubleClickTip = QStringLiteral("Double Click to Change");

// A swatch shows its colour inside a thin dark edge, so that the transparent colour, which is the
// window's own, still shows as a box.
QImage swatchImage(QSize size, Colour colour) {
    // The edge is drawn over the filled image, so its outermost pixels are the edge rather than
    // the colour.
    QImage image = raster::filled(size, colour);
    QPainter painter(&image);
    painter.setPen(QColor(96, 96, 96));
    // With a one-pixel pen, drawRect reaches one pixel past the rect's right and bottom, so
    // shrinking by one puts the edge on the image's last column and row: for 32x20 the rect
    // becomes 31x19 and the pen marks x 0 to 31 and y 0 to 19.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}
} // namespace

ColoursFrame::ColoursFrame(Editor& editor, QWidget* frame) : QWidget(frame), editor_(editor) {
    // Takes the whole group box, caption included, so the spectrum page can reach up into the
    // caption's place (see showPage).
    setGeometry(frame->rect());
    // Rendered before the pages are built, since the swatches built there keep the addresses of
    // these members.
    leftColour_ = swatchImage(swatchSize, editor_.colours().left);
    rightColour_ = swatchImage(swatchSize, editor_.colours().right);
    transparentColour_ = swatchImage(swatchSize, editor_.document().transparentColor);
    leftMini_ = swatchImage(miniSwatchSize, editor_.colours().left);
    rightMini_ = swatchImage(miniSwatchSize, editor_.colours().right);

    pages_ = new QStackedWidget(this);
    pages_->setGeometry(rect());
    pages_->addWidget(buildPalettePage());
    pages_->addWidget(buildSpectrumPage());

    pageSwitch_ = new QToolButton(this);
    pageSwitch_->setObjectName(QStringLiteral("cmdSpectrum"));
    // An 18x18 button 2 pixels from the top and 4 from the right edge; it relies on the width set
    // from the frame above.
    pageSwitch_->setGeometry(width() - 22, 2, 18, 18);
    pageSwitch_->setFocusPolicy(Qt::NoFocus);
    connect(pageSwitch_, &QToolButton::clicked, this,
            [this] { showPage(1 - pages_->currentIndex()); });
    // Sets the caption, arrow text and tool tip for the palette page, none of which the lines
    // above set.
    showPage(0);

    // This frame reacts only to colour changes and ignores every other Editor change.
    connect(&editor_, &Editor::changed, this, [this](const Changes& changes) {
        if (changes.has(Change::Colours))
            syncFromEditor();
    });
}

// Creates a named RasterWidget under parent that paints image through the pointer, so the image
// must stay alive and at the same address while the widget can paint.
RasterWidget* ColoursFrame::swatch(QWidget* parent, const QImage* image, const char* name,
                                   QRect geometry) {
    auto* widget = new RasterWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setRaster(image);
    widget->setGeometry(geometry);
    return widget;
}

QWidget* ColoursFrame::buildPalettePage() {
    auto* page = new QWidget;
    // Each labelled row puts the swatch at x 8 and a 145-pixel label at x 48, at the same top and
    // height as the swatch.
    const auto labelled = [&](const QImage* image, const char* name, int top, const QString& text) {
        RasterWidget* widget = swatch(page, image, name, QRect({8, top}, swatchSize));
        auto* label = new QLabel(text, page);
        label->setGeometry(48, top, 145, swatchSize.height());
        return widget;
    };
    PicMseColor = labelled(&leftColour_, "PicMseColor", 22, QStringLiteral("Left button color"));
    PicMseColorR =
        labelled(&rightColour_, "PicMseColorR", 48, QStringLiteral("Right button color"));
    picTransparent =
        labelled(&transparentColour_, "picTransparent", 74, QStringLiteral("Transparent color"));
    // The left and right swatches act on double-click, which the tool tips announce.
    PicMseColor->setToolTip(doubleClickTip);
    PicMseColorR->setToolTip(doubleClickTip);
    picTransparent->setToolTip(QStringLiteral("Click to pick tansparent color"));

    auto* paletteLabel = new QLabel(QStringLiteral("16 colors Palette"), page);
    paletteLabel->setGeometry(8, 104, 185, 16);
    // The 16-colour palette image belongs to the Editor and is shown through its pointer, unlike
    // the frame's own swatch images.
    pic16Color = swatch(page, &editor_.palette().standardPalette, "pic16Color",
                        QRect({8, 122}, QSize(128, 32)));

    connect(PicMseColor, &RasterWidget::doubleClicked, &editor_, &Editor::leftColourDoubleClicked);
    connect(PicMseColorR, &RasterWidget::doubleClicked, &editor_,
            &Editor::rightColourDoubleClicked);
    connect(PicMseColor, &RasterWidget::moved, &editor_, &Editor::leftColourHovered);
    connect(PicMseColorR, &RasterWidget::moved, &editor_, &Editor::rightColourHovered);
    // The transparent swatch passes only the button on; the lambda takes fewer arguments than the
    // signal carries, so the modifiers and point are dropped.
    connect(picTransparent, &RasterWidget::pressed, &editor_,
            [this](MouseButton button) { editor_.transparentSwatchPressed(button); });
    connect(picTransparent, &RasterWidget::moved, &editor_, &Editor::transparentSwatchHovered);
    // The palette needs the press point to tell which colour cell was hit; the modifiers are
    // dropped.
    connect(pic16Color, &RasterWidget::pressed, &editor_,
            [this](MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                editor_.paletteSwatchPressed(button, at);
            });
    connect(pic16Color, &RasterWidget::moved, &editor_,
            [this](MouseButton, Qt::KeyboardModifiers, QPoint at) {
                editor_.paletteSwatchHovered(at);
            });
    connect(pic16Color, &RasterWidget::doubleClicked, &editor_, &Editor::paletteDoubleClicked);
    // Only the two swatches that pick a colour by clicking get the picker cursor; the left and
    // right swatches keep the default cursor.
    for (QWidget* picking :
         {static_cast<QWidget*>(picTransparent), static_cast<QWidget*>(pic16Color)})
        picking->setCursor(toolCursor(ToolCursor::Picker));
    return page;
}

QWidget* ColoursFrame::buildSpectrumPage() {
    auto* page = new QWidget;
    // The spectrum is taller than the frame's inside: it takes the caption's place while shown.
    picBasic =
        swatch(page, &editor_.palette().spectrum, "picBasic", QRect({4, 4}, QSize(173, 186)));
    // The spectrum is an Editor-owned image like the palette, and it picks by clicking as well.
    picBasic->setCursor(toolCursor(ToolCursor::Picker));
    // Routed like the 16-colour palette, but to the spectrum's own press and hover slots;
    // double-click still goes to paletteDoubleClicked.
    connect(picBasic, &RasterWidget::pressed, &editor_,
            [this](MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                editor_.spectrumPressed(button, at);
            });
    connect(picBasic, &RasterWidget::moved, &editor_,
            [this](MouseButton, Qt::KeyboardModifiers, QPoint at) { editor_.spectrumHovered(at); });
    connect(picBasic, &RasterWidget::doubleClicked, &editor_, &Editor::paletteDoubleClicked);

    // The small swatches stand in a column 20 pixels in from the right edge, at y 30 and 50 with
    // 16-pixel height, below the page switch, which ends at y 20.
    const int strip = width() - 20;
    spectrumLeft_ = swatch(page, &leftMini_, "spectrumLeft", QRect({strip, 30}, miniSwatchSize));
    spectrumRight_ = swatch(page, &rightMini_, "spectrumRight", QRect({strip, 50}, miniSwatchSize));
    spectrumLeft_->setToolTip(QStringLiteral("Left button color"));
    spectrumRight_->setToolTip(QStringLiteral("Right button color"));
    // Only hovering is forwarded from the small swatches.
    connect(spectrumLeft_, &RasterWidget::moved, &editor_, &Editor::leftColourHovered);
    connect(spectrumRight_, &RasterWidget::moved, &editor_, &Editor::rightColourHovered);
    return page;
}

void ColoursFrame::showPage(int index) {
    // index must be 0 (palette) or 1 (spectrum).
    pages_->setCurrentIndex(index);
    // The spectrum needs the frame's whole height; its caption would peek out above it.
    if (auto* frame = qobject_cast<QGroupBox*>(parentWidget()))
        frame->setTitle(index == 0 ? QStringLiteral("Colors") : QString());
    // The arrow points toward the other page: » on the palette page, « on the spectrum page.
    pageSwitch_->setText(index == 0 ? QStringLiteral("\u00BB") : QStringLiteral("\u00AB"));
    pageSwitch_->setToolTip(index == 0 ? QStringLiteral("Show the spectrum")
                                       : QStringLiteral("Show the 16 colors palette"));
    // Keeps the switch above the stacked pages, which cover the frame's whole area.
    pageSwitch_->raise();
}

void ColoursFrame::syncFromEditor() {
    // New images are assigned into the same members, so the pointers the swatches hold stay valid
    // and a refresh shows the new colour.
    leftColour_ = swatchImage(swatchSize, editor_.colours().left);
    rightColour_ = swatchImage(swatchSize, editor_.colours().right);
    leftMini_ = swatchImage(miniSwatchSize, editor_.colours().left);
    rightMini_ = swatchImage(miniSwatchSize, editor_.colours().right);
    // Only the four widgets that show the rebuilt images are refreshed.
    for (RasterWidget* widget : {PicMseColor, PicMseColorR, spectrumLeft_, spectrumRight_})
        widget->refresh();
}
