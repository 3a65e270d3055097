#pragma once

#include <QImage>
#include <QWidget>

class Editor;
class QStackedWidget;
class QToolButton;
class RasterWidget;

// The contents of fra_colors. The frame is smaller than the spectrum, so it shows one of two
// pages: the swatches with the 16-colour palette, or the spectrum picBasic with small copies of
// the two swatches; a button in the top right corner switches between them.
class ColoursFrame : public QWidget {
    Q_OBJECT
public:
    ColoursFrame(Editor& editor, QWidget* frame);

private:
    QWidget* buildPalettePage();
    QWidget* buildSpectrumPage();
    RasterWidget* swatch(QWidget* parent, const QImage* image, const char* name, QRect geometry);
    void syncFromEditor();
    void showPage(int index);

    Editor& editor_;
    QImage leftColour_;
    QImage rightColour_;
    QImage transparentColour_;
    QImage leftMini_;
    QImage rightMini_;
    QStackedWidget* pages_;
    QToolButton* pageSwitch_;
    RasterWidget* PicMseColor;
    RasterWidget* PicMseColorR;
    RasterWidget* picTransparent;
    RasterWidget* pic16Color;
    RasterWidget* picBasic;
    RasterWidget* spectrumLeft_;
    RasterWidget* spectrumRight_;
};
