// The shape rasterisers at the largest work image, against one plain pass that writes every
// pixel of it. A filled shape the size of the image should cost about that pass; an outline
// or a line only a small part of it.
#include "model/Raster.h"
#include "tools/Shapes.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
constexpr int side = 230;
const QPoint centre(side / 2, side / 2);

void BM_Baseline_WriteEveryPixel(benchmark::State& state) {
    QImage image = raster::filled({side, side}, colours::white);
    QRgb value = 0;
    for (auto _ : state) {
        for (int y = 0; y < side; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line, line + side, ++value);
        }
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Baseline_WriteEveryPixel);

// Cells and painting together, as the release does them.
void BM_Ellipse(benchmark::State& state) {
    const bool filled = state.range(0) != 0;
    QImage image = raster::filled({side, side}, colours::white);
    for (auto _ : state) {
        const shapes::Spans spans = shapes::ellipseCells(centre, side - 1, side - 1, filled);
        benchmark::DoNotOptimize(shapes::paintSpans(image, spans, colours::black.toQRgb()));
    }
}
BENCHMARK(BM_Ellipse)->ArgName("filled")->Arg(0)->Arg(1);

void BM_Box(benchmark::State& state) {
    const bool filled = state.range(0) != 0;
    QImage image = raster::filled({side, side}, colours::white);
    for (auto _ : state) {
        const shapes::Spans spans = shapes::boxCells({0, 0}, {side - 1, side - 1}, filled);
        benchmark::DoNotOptimize(shapes::paintSpans(image, spans, colours::black.toQRgb()));
    }
}
BENCHMARK(BM_Box)->ArgName("filled")->Arg(0)->Arg(1);

void BM_DiagonalLine(benchmark::State& state) {
    QImage image = raster::filled({side, side}, colours::white);
    for (auto _ : state) {
        const shapes::Spans spans = shapes::lineCells({0, 0}, {side - 1, side - 1});
        benchmark::DoNotOptimize(shapes::paintSpans(image, spans, colours::black.toQRgb()));
    }
}
BENCHMARK(BM_DiagonalLine);

// A pointer dragged far outside the view: the cells of a huge ellipse are computed, only those
// on the image are painted.
void BM_EllipseFarBeyondTheImage(benchmark::State& state) {
    QImage image = raster::filled({side, side}, colours::white);
    for (auto _ : state) {
        const shapes::Spans spans = shapes::ellipseCells(centre, 8000, 8000, true);
        benchmark::DoNotOptimize(shapes::paintSpans(image, spans, colours::black.toQRgb()));
    }
}
BENCHMARK(BM_EllipseFarBeyondTheImage);
} // namespace

BENCHMARK_MAIN();
