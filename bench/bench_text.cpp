// Writing a line of text into the work image against a plain loop that writes every pixel of the
// same image once. A text press draws a mask over the whole image, so the ratio should stay a
// small multiple of that pass at every image size.
#include "GuiBenchmarkMain.h"
#include "edit/TextDrawing.h"
#include "model/Raster.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
const Colour background = Colour::fromRgb(240, 240, 240);
const Colour ink = Colour::fromRgb(200, 0, 0);

void BM_Baseline_WriteEveryPixel(benchmark::State& state) {
    const QSize size(int(state.range(0)), int(state.range(0)));
    QImage image = raster::filled(size, background);
    QRgb value = 0;
    for (auto _ : state) {
        ++value;
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line, line + image.width(), value);
        }
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Baseline_WriteEveryPixel)->Arg(32)->Arg(230);

void BM_DrawTextLine(benchmark::State& state) {
    const QSize size(int(state.range(0)), int(state.range(0)));
    QImage image = raster::filled(size, background);
    QFont font(QStringLiteral("DejaVu Sans"), int(state.range(1)));
    font.setUnderline(true);
    for (auto _ : state) {
        const QRect changed = drawTextLine(image, {2, 2}, QStringLiteral("v2.0 Glyph"), font, ink);
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_DrawTextLine)->Args({32, 8})->Args({230, 8})->Args({230, 72});
} // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithGuiApplication(argc, argv);
}
