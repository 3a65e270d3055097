// Zoom and scroll of the largest image against one QPainter::drawImage of the visible rectangle:
// a step repaints only the visible part, so its time must stay near the baseline whatever the
// image's magnified size. A pencil step repaints only the cells it changed.
#include "GuiBenchmarkMain.h"
#include "ScriptedServices.h"
#include "editor/Editor.h"
#include "editor/ViewDrawing.h"
#include "model/Raster.h"

#include <QPainter>

namespace {
constexpr QSize largest{230, 230};
const Colour background = Colour::fromRgb(240, 240, 240);

struct ZoomedEditor : ScriptedServices {
    Editor editor{services(), background, QStringLiteral("/nonexistent")};
    QImage screen;

    // The largest Custom image at 32 pixels per cell in the design-size window, every pixel
    // transparent: the checkerboard shows everywhere.
    ZoomedEditor() {
        editor.startUp({});
        editor.windowResized(layout::designClient);
        editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        prompts.sizes.push_back(largest);
        editor.customSelectorDoubleClicked();
        while (editor.workspace().cellSize < 32)
            editor.zoomIn();
        screen = QImage(editor.workspace().viewport.visible, QImage::Format_RGB32);
    }
    void repaintVisible() {
        const Workspace& w = editor.workspace();
        QPainter painter(&screen);
        viewdrawing::paint(
            painter, w.doc.workImage, w.mapping(),
            {w.viewOptions.grid, w.viewOptions.checkerboard, w.doc.transparentColor, background},
            screen.rect());
    }
};

// One drawImage of the visible rectangle: the cells it shows, magnified.
void BM_Baseline_DrawImageOfVisibleRect(benchmark::State& state) {
    ZoomedEditor e;
    const Workspace& w = e.editor.workspace();
    const int m = w.cellSize;
    const QRect cells(w.scroll / m, w.viewport.visible / m + QSize(1, 1));
    for (auto _ : state) {
        QPainter painter(&e.screen);
        painter.drawImage(QRect(cells.topLeft() * m - w.scroll, cells.size() * m), w.doc.workImage,
                          cells);
        benchmark::DoNotOptimize(e.screen.constBits());
    }
}
BENCHMARK(BM_Baseline_DrawImageOfVisibleRect);

// A scroll step and the repaint of the visible part it brings, with transparent pixels over the
// checkerboard (argument 1) or in the key colour (0).
void BM_ScrollStepAt32(benchmark::State& state) {
    ZoomedEditor e;
    e.editor.setCheckerboard(state.range(0) != 0);
    int direction = 1;
    for (auto _ : state) {
        const QPoint before = e.editor.workspace().scroll;
        e.editor.scrollBy(QPoint(48, 48) * direction);
        if (e.editor.workspace().scroll == before)
            direction = -direction;
        e.repaintVisible();
        benchmark::DoNotOptimize(e.screen.constBits());
    }
}
BENCHMARK(BM_ScrollStepAt32)->ArgName("checkerboard")->Arg(1)->Arg(0);

// A zoom step from 32 to 24 pixels per cell and back, each with the repaint of the visible part.
void BM_ZoomStepAround32(benchmark::State& state) {
    ZoomedEditor e;
    bool in = false;
    for (auto _ : state) {
        if (in)
            e.editor.wheelZoom(1, QPoint(100, 100));
        else
            e.editor.wheelZoom(-1, QPoint(100, 100));
        in = !in;
        e.repaintVisible();
        benchmark::DoNotOptimize(e.screen.constBits());
    }
}
BENCHMARK(BM_ZoomStepAround32);

// A pencil move at 32 pixels per cell, one cell a step (and back across the row when it reaches
// the edge): the view pixels it reports for repaint are those of the cells it painted.
void BM_PencilMoveAt32(benchmark::State& state) {
    ZoomedEditor e;
    e.editor.chooseTool(Tool::Pencil);
    QRect reported;
    QObject::connect(&e.editor, &Editor::changed, [&](const Changes& changes) {
        if (changes.has(Change::Pixels))
            reported = changes.viewRect;
    });
    e.editor.viewPressed(MouseButton::Left, {}, QPoint(5, 5));
    int x = 5;
    for (auto _ : state) {
        x = x >= 200 ? 5 : x + 32;
        e.editor.viewMoved(MouseButton::Left, {}, QPoint(x, 5));
    }
    e.editor.viewReleased(MouseButton::Left, {}, QPoint(x, 5));
    state.counters["reportedPixels"] = double(reported.width()) * reported.height();
}
BENCHMARK(BM_PencilMoveAt32);
} // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithGuiApplication(argc, argv);
}
