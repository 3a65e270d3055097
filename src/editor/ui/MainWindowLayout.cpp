// The rasters that are not controls: picReal below everything the window shows, and the Custom
// preview inside its room in the Icons frame.
#include "editor/ui/MainWindow.h"

#include "editor/Editor.h"
#include "editor/RasterPlaces.h"
#include "editor/ui/RasterWidget.h"
#include "editor/ui/ViewArea.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QToolBar>

void MainWindow::placeScratchRasters() {
    QRect used;
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             Toolbar1, fra_tools, viewArea_, fra_icons, fra_colors})
        used |= control->geometry();
    // The frame drawn around picReal, then the image count under it.
    const QSize block(picReal->width() + 2, picReal->height() + 2 + 8 + lblNumImg->height());
    const QPoint at = rasterplaces::workImagePlace(client_->size(), used, block);
    picReal->move(at + QPoint(1, 1));
    lblNumImg->move(at.x(), at.y() + picReal->height() + 2 + 8);
}

void MainWindow::refreshCustomPreview() {
    const QImage& custom = editor_.document().slot(SlotKind::Custom).image;
    const rasterplaces::Preview preview = rasterplaces::customPreview(custom.size());
    customPreview_ = preview.scaled ? custom.scaled(preview.rect.size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation)
                                    : custom;
    PicRealAny->move(preview.rect.topLeft());
    PicRealAny->setToolTip(
        preview.scaled
            ? QStringLiteral("%1x%2, shown scaled down").arg(custom.width()).arg(custom.height())
            : QString());
    // A dotted edge tells a scaled-down preview from an image of that size.
    PicRealAny->setOverlay([this, scaled = preview.scaled](QPainter& painter) {
        if (!scaled)
            return;
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(PicRealAny->rect().adjusted(0, 0, -1, -1));
    });
    PicRealAny->refresh();
}
