// The Effects menu's work against what it cannot do without. A flip or quarter turn of the
// largest Custom image against a plain copy of its pixels (aim: within 3x), and the build of the
// Small slot from the Large one against FreeImage's box rescale alone (aim: within 1.5x).
#include "edit/Transforms.h"
#include "iconfile/FreeImageHandles.h"
#include "import/Resample.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QRandomGenerator>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {
constexpr QSize largest{230, 230};

QImage noise(QSize size) {
    // Every alpha occurs, as in an icon with soft edges.
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate();
    }
    return image;
}

void BM_Baseline_CopyPixels(benchmark::State& state) {
    const QImage image = noise(largest);
    for (auto _ : state) {
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_Baseline_CopyPixels);

template <QImage (*transform)(const QImage&)> void BM_Transform(benchmark::State& state) {
    const QImage image = noise(largest);
    for (auto _ : state) {
        QImage result = transform(image);
        benchmark::DoNotOptimize(result.constBits());
    }
}
BENCHMARK(BM_Transform<transforms::flippedHorizontally>)->Name("BM_FlipHorizontally");
BENCHMARK(BM_Transform<transforms::flippedVertically>)->Name("BM_FlipVertically");
BENCHMARK(BM_Transform<transforms::rotatedRight>)->Name("BM_RotateRight");
BENCHMARK(BM_Transform<transforms::rotatedLeft>)->Name("BM_RotateLeft");

// For scale: Qt's own exact quarter turn of the same image.
void BM_Reference_QtQuarterTurn(benchmark::State& state) {
    const QImage image = noise(largest);
    for (auto _ : state) {
        QImage result = image.transformed(QTransform().rotate(90));
        benchmark::DoNotOptimize(result.constBits());
    }
}
BENCHMARK(BM_Reference_QtQuarterTurn);

void BM_Baseline_FreeImageRescale(benchmark::State& state) {
    const QImage large = noise({32, 32});
    const freeimage::Bitmap colour(FreeImage_Allocate(32, 32, 24, 0, 0, 0));
    for (int y = 0; y < 32; ++y) {
        BYTE* row = FreeImage_GetScanLine(colour.get(), y);
        const QRgb* in = reinterpret_cast<const QRgb*>(large.constScanLine(31 - y));
        for (int x = 0; x < 32; ++x, row += 3) {
            row[FI_RGBA_RED] = BYTE(qRed(in[x]));
            row[FI_RGBA_GREEN] = BYTE(qGreen(in[x]));
            row[FI_RGBA_BLUE] = BYTE(qBlue(in[x]));
        }
    }
    for (auto _ : state) {
        const freeimage::Bitmap small(FreeImage_Rescale(colour.get(), 16, 16, FILTER_BOX));
        benchmark::DoNotOptimize(FreeImage_GetBits(small.get()));
    }
}
BENCHMARK(BM_Baseline_FreeImageRescale);

void BM_Build16From32(benchmark::State& state) {
    IconDocument doc;
    doc.slot(SlotKind::Large).image = noise({32, 32});
    for (auto _ : state) {
        benchmark::DoNotOptimize(from32to16(doc));
        benchmark::DoNotOptimize(doc.slot(SlotKind::Small).image.constBits());
    }
}
BENCHMARK(BM_Build16From32);
} // namespace

BENCHMARK_MAIN();
