// Rendering Windows metafiles: the logo fixture (frame, pie, hatched polygon, lines, text and a
// bitmap) at the sizes a user meets, up to the largest placeable picture the loader accepts.

#include "GuiBenchmarkMain.h"
#include "WmfFixture.h"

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

} // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithGuiApplication(argc, argv);
}
