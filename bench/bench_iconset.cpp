// Opening and saving an icon as made today: 16, 24, 32 and 48 at 32 bits with alpha and a
// 256 x 256 PNG. Open decodes the three slot images and keeps the other two as bytes; Save writes
// the slots and copies the kept bytes. FreeImage decoding every page of the same file is the
// reference for Open, the plain write of the same bytes the reference for Save.

#include "IcoFixture.h"

#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Red and green run as gradients, and alpha rises along the diagonal without reaching 255. At side
// 16 and x = y = 15, alpha is 30 * 255 / 32 = 239.
QImage soft(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qRgba(y * 255 / side, 255 - x * 255 / side, 90, (x + y) * 255 / (2 * side));
    }
    return image;
}

const QByteArray& fiveImageIcon() {
    // Built once. The four small entries keep the Entry defaults, and the 256 x 256 one is stored
    // as PNG.
    static const QByteArray bytes = [] {
        std::vector<fixture::Entry> entries;
        for (int side : {16, 24, 32, 48}) {
            fixture::Entry entry;
            entry.image = soft(side);
            entries.push_back(entry);
        }
        fixture::Entry big;
        big.image = soft(256);
        big.encoding = fixture::Encoding::Png;
        entries.push_back(big);
        return fixture::iconFile(entries);
    }();
    return bytes;
}

// Used as the "min" statistic, which appears only when a benchmark is run with repetitions.
double fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

void openFiveImageIcon(benchmark::State& state) {
    for (auto _ : state) {
        auto contents = readIconData(fiveImageIcon());
        // An error alternative from readIconData marks the run as failed rather than timing a
        // partial open.
        if (!std::holds_alternative<IconFileContents>(contents))
            state.SkipWithError("the icon did not open");
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(openFiveImageIcon)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// FreeImage alone decoding all five pages from memory.
void freeImageFivePages(benchmark::State& state) {
    // A copy is taken because FreeImage_OpenMemory wants a non-const pointer.
    QByteArray bytes = fiveImageIcon();
    for (auto _ : state) {
        FIMEMORY* memory =
            FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
        FIMULTIBITMAP* bitmap = FreeImage_LoadMultiBitmapFromMemory(FIF_ICO, memory, 0);
        for (int i = 0; i < FreeImage_GetPageCount(bitmap); ++i) {
            FIBITMAP* page = FreeImage_LockPage(bitmap, i);
            benchmark::DoNotOptimize(FreeImage_GetBits(page));
            // Unlocked with FALSE, so the page is not marked as changed.
            FreeImage_UnlockPage(bitmap, page, FALSE);
        }
        FreeImage_CloseMultiBitmap(bitmap, 0);
        FreeImage_CloseMemory(memory);
    }
}
BENCHMARK(freeImageFivePages)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

const IconFileContents& opened() {
    // Opened once, outside any timing. std::get throws if the fixture did not open as icon
    // contents.
    static const IconFileContents contents =
        std::get<IconFileContents>(readIconData(fiveImageIcon()));
    return contents;
}

void encodeFiveImageIcon(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(icowriter::encodeIcon(opened().images, opened().iconMode, 32));
}
BENCHMARK(encodeFiveImageIcon)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void saveFiveImageIcon(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.ico"));
    for (auto _ : state)
        if (icowriter::writeIconFile(path, opened().images, opened().iconMode, 32))
            state.SkipWithError("the icon was not written");
}
BENCHMARK(saveFiveImageIcon)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void plainWriteSameBytes(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.ico"));
    // Encoded once, before the loop, so only the write itself is timed.
    const QByteArray bytes = icowriter::encodeIcon(opened().images, opened().iconMode, 32);
    for (auto _ : state) {
        // Reopened for writing on each iteration, so every run replaces the same file.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("plain write failed");
    }
}
BENCHMARK(plainWriteSameBytes)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace

BENCHMARK_MAIN();
