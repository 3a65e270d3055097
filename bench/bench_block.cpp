// The area selection's raster work at the largest image (230 x 230): capturing a block, a drag
// step in the view, the drop, and the clipboard conversions. A drag step must cost about the
// block's area in the view, far below a repaint of the whole view (BM_FullView below).
#include "model/Raster.h"
#include "tools/Block.h"

#include <benchmark/benchmark.h>

namespace {
constexpr QSize largest{230, 230};
const Colour key = Colour::fromRgb(240, 240, 240);

// Half the pixels transparent, in a checker of 3 x 3 squares.
QImage checkered(QSize size) {
    QImage image = raster::cleared(size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x / 3 + y / 3) % 2)
                raster::set(image, x, y, Colour(std::uint32_t(x * 977 + y * 131)));
    return image;
}

void BM_Capture(benchmark::State& state) {
    const QImage work = checkered(largest);
    const int side = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(block::capture(work, QRect(0, 0, side, side)));
}
BENCHMARK(BM_Capture)->Arg(32)->Arg(230);

// One drag step of a 32 x 32 block at cellSize 10 over a 2301 x 2301 view.
void BM_DragStepInView(benchmark::State& state) {
    const int m = 10;
    const QSize viewSize(largest.width() * m + 1, largest.height() * m + 1);
    const QImage background = raster::composedOver(checkered(viewSize), key);
    QImage view = background.copy();
    const block::Block b = block::fromPixels(checkered({32, 32}));
    QRect at(0, 0, 32 * m, 32 * m);
    int i = 0;
    for (auto _ : state) {
        const QRect next = at.translated((i++ & 1) ? -m : m, 0);
        benchmark::DoNotOptimize(block::moveInView(view, background, at, next, b));
        at = next;
    }
}
BENCHMARK(BM_DragStepInView);

// What a drag step would cost if it repainted the whole view from its stored picture.
void BM_FullView(benchmark::State& state) {
    const QSize viewSize(largest.width() * 10 + 1, largest.height() * 10 + 1);
    const QImage background = raster::composedOver(checkered(viewSize), key);
    QImage view = background.copy();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            raster::stretchDraw(view, view.rect(), background, background.rect()));
}
BENCHMARK(BM_FullView);

void BM_Drop(benchmark::State& state) {
    QImage work = checkered(largest);
    const block::Block b = block::fromPixels(checkered({100, 100}));
    const QSize target = state.range(0) ? QSize(200, 200) : b.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(block::stamp(work, QRect({10, 10}, target), b));
}
// Own size, and stretched to twice the size.
BENCHMARK(BM_Drop)->Arg(0)->Arg(1);

void BM_ToClipboard(benchmark::State& state) {
    const QImage pixels = checkered(largest);
    for (auto _ : state)
        benchmark::DoNotOptimize(block::toClipboard(pixels));
}
BENCHMARK(BM_ToClipboard);

void BM_FromClipboard(benchmark::State& state) {
    const QImage pasted = block::toClipboard(checkered({1024, 768}));
    for (auto _ : state)
        benchmark::DoNotOptimize(block::fromClipboard(pasted));
}
BENCHMARK(BM_FromClipboard);
} // namespace

BENCHMARK_MAIN();
