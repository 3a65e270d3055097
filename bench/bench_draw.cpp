// The drawing tools against a plain loop that writes every pixel of the same image once. The
// ratio of a tool's time to its baseline is what to watch: a pencil step must stay far below
// one pass over the image, a flood fill of everything near it.
#include "ScriptedServices.h"
#include "editor/Editor.h"
#include "model/Raster.h"
#include "tools/FloodFill.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
constexpr QSize largest{230, 230};
const Colour background = Colour::fromRgb(240, 240, 240);

struct StartedEditor : ScriptedServices {
    Editor editor{services(), background, QStringLiteral("/nonexistent")};
    // The largest Custom image, magnified at cellSize 10 whatever the window's size.
    void showLargestAtCellSize10() {
        editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        prompts.sizes.push_back(largest);
        editor.customSelectorDoubleClicked();
        // A window large enough to show it at cellSize 10.
        for (int side = 2300; editor.workspace().cellSize < 10; side += 20)
            editor.windowResized({side * 2, side});
    }
    StartedEditor() {
        editor.startUp({QStringLiteral(" ")});
        editor.windowResized(layout::designClient);
    }
};

void writeEveryPixel(QImage& image, QRgb value) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + image.width(), value);
    }
}

void BM_Baseline_WriteEveryPixel(benchmark::State& state) {
    const QSize size(int(state.range(0)), int(state.range(0)));
    QImage image = raster::filled(size, background);
    QRgb value = 0;
    for (auto _ : state) {
        writeEveryPixel(image, ++value);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
// The work image at its largest, and the view that shows it at cellSize 10.
BENCHMARK(BM_Baseline_WriteEveryPixel)->Arg(230)->Arg(2301);

void BM_FloodFill_WholeImage(benchmark::State& state) {
    QImage image = raster::filled(largest, background);
    const Colour colours[] = {colours::black, background};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floodFill(image, {115, 115}, colours[i++ & 1]));
    }
}
BENCHMARK(BM_FloodFill_WholeImage);

void BM_PencilStep(benchmark::State& state) {
    StartedEditor s;
    s.editor.viewPressed(MouseButton::Left, {}, {15, 15});
    int i = 0;
    for (auto _ : state) {
        // Moves inside one cell: each paints that one cell again.
        s.editor.viewMoved(MouseButton::Left, {}, {15 + (i++ & 1), 15});
    }
    s.editor.viewReleased(MouseButton::Left, {}, {15, 15});
}
BENCHMARK(BM_PencilStep);

// A move of a filled ellipse's preview over the largest image at cellSize 10: the cells of the
// new preview, nothing of the view's raster. Compare with the whole repaint below.
void BM_FilledEllipsePreviewMove_230_CellSize10(benchmark::State& state) {
    StartedEditor s;
    s.showLargestAtCellSize10();
    s.editor.chooseTool(Tool::FilledEllipse);
    s.editor.viewPressed(MouseButton::Left, {}, {1155, 1155});
    int i = 0;
    for (auto _ : state) {
        const int x = (i++ & 1) ? 2295 : 2285;
        s.editor.viewMoved(MouseButton::Left, {}, {x, 2295});
    }
    s.editor.viewReleased(MouseButton::Left, {}, {2295, 2295});
}
BENCHMARK(BM_FilledEllipsePreviewMove_230_CellSize10);

void BM_RedrawView_230_CellSize10(benchmark::State& state) {
    StartedEditor s;
    s.showLargestAtCellSize10();
    for (auto _ : state) {
        s.editor.redrawView();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawView_230_CellSize10);
} // namespace

BENCHMARK_MAIN();
