#include "EditorHarness.h"
#include "RasterChecks.h"
#include "editor/ViewZoom.h"

#include <QTest>

Q_DECLARE_METATYPE(QRect)

// Zoom and scroll: the mapping between the visible part and the image, the zoom steps that keep
// a pixel in place, a tool at a magnified and scrolled view, and the display choices kept
// between runs.
class ViewZoomTest : public QObject {
    Q_OBJECT

    // A 100 x 100 Custom image, as a user would set it up.
    static void useCustomImage(EditorHarness& h, QSize size = {100, 100}) {
        h.editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        h.prompts.sizes.push_back(size);
        h.editor.customSelectorDoubleClicked();
        QCOMPARE(h.editor.document().workImage.size(), size);
    }
    static void zoomTo(EditorHarness& h, int cellSize) {
        while (h.editor.workspace().cellSize < cellSize)
            h.editor.zoomIn();
        while (h.editor.workspace().cellSize > cellSize)
            h.editor.zoomOut();
        QCOMPARE(h.editor.workspace().cellSize, cellSize);
    }

private slots:
    void mappingRoundTrip_data() {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<QPoint>("scroll");
        for (int cellSize : {2, 4, 8, 32, 64})
            for (QPoint scroll : {QPoint(0, 0), QPoint(37, 5), QPoint(1000, 2345)})
                QTest::addRow("%d px, scrolled %d,%d", cellSize, scroll.x(), scroll.y())
                    << cellSize << scroll;
    }
    // Every cell's view rectangle, seen in the visible part, leads back to the cell from each of
    // its pixels, and its grid line leads to none.
    void mappingRoundTrip() {
        QFETCH(int, cellSize);
        QFETCH(QPoint, scroll);
        const ViewMapping mapping{cellSize, QSize(230, 230), scroll};
        for (QPoint cell : {QPoint(0, 0), QPoint(3, 7), QPoint(45, 60), QPoint(229, 229)}) {
            const QRect visible = mapping.visibleRect(mapping.viewRect(cell));
            QCOMPARE(visible.size(), QSize(cellSize - 1, cellSize - 1));
            QCOMPARE(visible.topLeft(), cell * cellSize + QPoint(1, 1) - scroll);
            for (QPoint p : {visible.topLeft(), visible.bottomRight(), visible.center()})
                QCOMPARE(mapping.cellAt(mapping.viewPoint(p)), std::optional<QPoint>(cell));
            const QPoint gridLine = visible.topLeft() - QPoint(1, 1);
            QCOMPARE(mapping.cellAt(mapping.viewPoint(gridLine)), std::nullopt);
            QCOMPARE(mapping.cellOf(mapping.viewPoint(gridLine)), cell);
        }
    }

    void zoomStepsThroughTheFixedSizes() {
        QCOMPARE(zoom::larger(1), 2);
        QCOMPARE(zoom::larger(5), 6);
        QCOMPARE(zoom::larger(64), 64);
        QCOMPARE(zoom::smaller(10), 8);
        QCOMPARE(zoom::smaller(1), 1);
    }

    // The wheel keeps the pixel under the pointer in place, at every step in and out.
    void wheelZoomKeepsThePixelUnderThePointer() {
        EditorHarness h;
        useCustomImage(h, {230, 230});
        // From a grid on: at one pixel per cell the fitted view stretches the image.
        zoomTo(h, 2);
        const QPoint pointer(150, 90);
        const auto pixelUnder = [&] {
            const ViewMapping m = h.editor.workspace().mapping();
            return m.cellOf(m.viewPoint(pointer));
        };
        const QPoint before = pixelUnder();
        for (int step = 0; step < 5; ++step) {
            h.editor.wheelZoom(1, pointer);
            QCOMPARE(pixelUnder(), before);
        }
        QCOMPARE(h.editor.workspace().cellSize, 12);
        QVERIFY(h.editor.workspace().scroll != QPoint(0, 0));
        h.editor.wheelZoom(-2, pointer);
        QCOMPARE(h.editor.workspace().cellSize, 6);
        QCOMPARE(pixelUnder(), before);
    }

    // The keys keep the pixel at the centre at the centre; Fit brings the whole image back.
    void keyZoomKeepsTheCentreAndFitReturns() {
        EditorHarness h;
        useCustomImage(h, {230, 230});
        const Workspace& w = h.editor.workspace();
        const int fitted = w.cellSize;
        const auto centrePixel = [&] {
            const ViewMapping m = w.mapping();
            const QSize v = w.viewport.visible;
            return m.cellOf(m.viewPoint(QPoint(v.width() / 2, v.height() / 2)));
        };
        h.editor.zoomIn();
        h.editor.zoomIn();
        h.editor.zoomIn();
        QVERIFY(w.cellSize >= 4);
        QVERIFY(w.viewport.horizontalBar && w.viewport.verticalBar);
        QVERIFY((centrePixel() - QPoint(115, 115)).manhattanLength() <= 2);
        h.editor.zoomToFit();
        QCOMPARE(w.fixedCellSize, std::nullopt);
        QCOMPARE(w.cellSize, fitted);
        QCOMPARE(w.scroll, QPoint(0, 0));
        QVERIFY(!w.viewport.horizontalBar && !w.viewport.verticalBar);
    }

    // At Fit the whole image shows without scroll bars, whatever the image and window sizes.
    void fitNeedsNoScrollBars_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("image");
        for (QSize client : {layout::designClient, QSize(800, 600), QSize(900, 700)})
            for (QSize image : {QSize(16, 16), QSize(32, 32), QSize(7, 3), QSize(230, 100)})
                QTest::addRow("%dx%d in %dx%d", image.width(), image.height(), client.width(),
                              client.height())
                    << client << image;
    }
    void fitNeedsNoScrollBars() {
        QFETCH(QSize, client);
        QFETCH(QSize, image);
        EditorHarness h;
        h.editor.windowResized(client);
        useCustomImage(h, image);
        const Workspace& w = h.editor.workspace();
        QVERIFY(!w.viewport.horizontalBar && !w.viewport.verticalBar);
        QCOMPARE(w.viewport.visible, w.mapping().viewSize());
    }

    // The view scrolls no further than its edges.
    void scrollStaysInsideTheView() {
        EditorHarness h;
        useCustomImage(h);
        zoomTo(h, 8);
        const Workspace& w = h.editor.workspace();
        h.editor.scrollTo(QPoint(-50, 100000));
        QCOMPARE(w.scroll,
                 QPoint(0, w.mapping().viewSize().height() - w.viewport.visible.height()));
    }

    // A pencil press at zoom 8 in a scrolled view paints the pixel under the pointer, only it.
    void pencilPaintsThePixelUnderThePointerWhenScrolled() {
        EditorHarness h;
        useCustomImage(h);
        zoomTo(h, 8);
        h.editor.scrollTo(QPoint(203, 162));
        QCOMPARE(h.editor.workspace().scroll, QPoint(203, 162));
        h.chooseColour(MouseButton::Left, colours::black);
        h.editor.chooseTool(Tool::Pencil);
        const QImage before = h.editor.document().workImage;
        // View position (203 + 30, 162 + 20) lies in cell (29, 22).
        h.stroke({QPoint(30, 20)});
        QCOMPARE(rasterchecks::changedPixels(before, h.editor.document().workImage),
                 QRect(29, 22, 1, 1));
    }

    // The area selection's outline marks the same cells after a zoom.
    void selectionOutlineFollowsTheZoom() {
        EditorHarness h;
        useCustomImage(h);
        h.editor.chooseTool(Tool::AreaSelection);
        const ViewMapping fitted = h.editor.workspace().mapping();
        const QRect cells(QPoint(10, 12), QPoint(19, 15));
        const QRect band = fitted.outline(cells);
        h.stroke({band.topLeft() + QPoint(1, 1), band.bottomRight()});
        QCOMPARE(h.editor.selection().selectedCells(), cells);
        zoomTo(h, 16);
        QCOMPARE(h.editor.selection().outline(), h.editor.workspace().mapping().outline(cells));
    }

    // The grid, the checkerboard and the previews' background are kept between runs.
    void displayChoicesPersist() {
        EditorHarness first;
        QVERIFY(first.editor.workspace().viewOptions.checkerboard);
        QVERIFY(first.editor.workspace().viewOptions.grid);
        first.editor.setCheckerboard(false);
        first.editor.toggleGrid();
        first.editor.setDarkPreviews(true);

        ScriptedServices next;
        next.settings.values = first.settings.values;
        QTemporaryDir folder;
        Editor again(next.services(), EditorHarness::defaultBackground, folder.path());
        QVERIFY(!again.workspace().viewOptions.checkerboard);
        QVERIFY(!again.workspace().viewOptions.grid);
        QVERIFY(again.workspace().viewOptions.darkPreviews);
    }
};

QTEST_MAIN(ViewZoomTest)
#include "tst_viewzoom.moc"
