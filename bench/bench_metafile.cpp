// Rendering Windows metafiles: the logo fixture (frame, pie, hatched polygon, lines, text and a
// bitmap) at the sizes a user meets, up to the largest placeable picture the loader accepts.

#include "GuiBenchmarkMain.h"
#include "WmfFixture.h"

#include "iconfile/MetafileHeader.h"
#include "iconfile/MetafileRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// The logo's 2000 x 1500 units at `unitsPerInch`: 192 x 144 pixels at 1000, 800 x 600 at 240,
// 4085 x 3064 at 47.
void renderLogo(benchmark::State& state) {
    const QByteArray bytes =
        wmffixture::logo().placeable(QRect(0, 0, 2000, 1500), int(state.range(0)));
    qint64 pixels = 0;
    for (auto _ : state) {
        const auto result = renderMetafile(bytes, Colour::fromRgb(240, 240, 240));
        if (!std::holds_alternative<QImage>(result)) {
            state.SkipWithError("the logo did not render");
            return;
        }
        pixels += std::get<QImage>(result).sizeInBytes() / 4;
        benchmark::DoNotOptimize(result);
    }
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(renderLogo)->Arg(1000)->Arg(240)->Arg(47)->Unit(benchmark::kMillisecond);

// The most work the budget lets a metafile ask for over the largest picture, one kind of record
// at a time: flood fills, PatBlt, patterned rectangles, run-length bitmaps. Each stays near the
// time of a few full-picture fills, whatever the file asks for beyond.
void renderAtTheBudget(benchmark::State& state) {
    constexpr int side = wmf::largestPlaceableSide;
    const QRect all(0, 0, side, side);
    wmffixture::Metafile m;
    m.windowOrg(0, 0);
    m.windowExt(side, side);
    m.select(m.pen(5, 0, colours::black));
    switch (state.range(0)) {
    case 0: {
        const int brushes[] = {m.brush(wmffixture::red), m.brush(wmffixture::blue)};
        for (int i = 0; i < 400; ++i) {
            m.select(brushes[i % 2]);
            m.floodFill({100, 100}, colours::black);
        }
        break;
    }
    case 1:
        m.select(m.brush(wmffixture::red));
        for (int i = 0; i < 2000; ++i)
            m.patternInvert(all);
        break;
    case 2:
        m.select(m.patternBrush(1024));
        for (int i = 0; i < 40; ++i)
            m.rectangle(all.adjusted(i, i, -i, -i));
        break;
    default:
        for (int i = 0; i < 50; ++i)
            m.emptyRunLengthBitmap(side, all);
    }
    const QByteArray bytes = m.placeable(all, 96);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderMetafile(bytes, Colour::fromRgb(240, 240, 240)));
}
BENCHMARK(renderAtTheBudget)
    ->ArgName("flood-patblt-pattern-rle")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithGuiApplication(argc, argv);
}
